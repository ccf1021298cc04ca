#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/RichText.h"
#include "engine/world/SpriteLibrary.h"
#include "support/InputDriver.h"
#include "tests/engine/render/DemoScene.h"

using namespace engine;

namespace {

// A PNG as RGBA bytes (the caller frees it).
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    return s;
}

// RGBA of one pixel of a PNG, origin top-left.
SDL_Color PixelAt(const std::string& path, int x, int y) {
    SDL_Surface* s = LoadRgba(path);
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
}

// Pixels brighter than mid-grey inside a rectangle of a PNG (origin top-left).
int CountBright(const std::string& path, int x0, int y0, int x1, int y1) {
    SDL_Surface* s = LoadRgba(path);
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            n += p[0] > 128 && p[1] > 128 && p[2] > 128;
        }
    }
    SDL_FreeSurface(s);
    return n;
}

ui::RectTransform* UiPanel(Transform* parent, float x, float y, float w, float h) {
    auto* o = GameObject::CreateWith<ui::RectTransform>("Panel", parent);
    auto* rt = static_cast<ui::RectTransform*>(o->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

std::string Shot(render::Renderer& r, const std::string& name) {
    r.RenderFrame();
    std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
    EXPECT_TRUE(r.SaveScreenshot(path));
    return path;
}

bool Near(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
}

TEST(RenderTest, TurnedAndMirroredGraphicsDrawWhereThePointerHitsThem) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app, 400, 200);
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    // A picture whose left half is red and right half green.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 10 ? 255 : 0),
                                     static_cast<uint8_t>(x < 10 ? 0 : 255), 0, 255});
        }
    }
    auto sprite = world::Sprite::FromTexture(std::make_shared<world::Texture>(20, 10, rgba));
    auto* mirrored = UiPanel(canvasObject->GetTransform(), 70, 100, 100, 100);
    mirrored->GetGameObject()->AddComponent<ui::Image>()->SetSprite(sprite);
    mirrored->SetLocalScale({-1, 1, 1});
    // Turned 120 degrees about the vertical axis: half as wide, and mirrored.
    auto* card = UiPanel(canvasObject->GetTransform(), 200, 100, 100, 100);
    card->GetGameObject()->AddComponent<ui::Image>()->SetSprite(sprite);
    card->SetLocalEulerAngles({0, 120, 0});
    // A white square turned 45 degrees about its centre: a diamond.
    auto* diamond = UiPanel(canvasObject->GetTransform(), 330, 100, 80, 80);
    diamond->GetGameObject()->AddComponent<ui::Image>();
    diamond->SetLocalEulerAngles({0, 0, 45});
    auto renderer = render::Renderer::CreateOffscreen(400, 200);
    std::string path = Shot(*renderer, "menagerie_turned.png");
    std::cout << "turned graphics: " << path << "\n";
    EXPECT_TRUE(Near(PixelAt(path, 40, 100), 0, 255, 0));
    EXPECT_TRUE(Near(PixelAt(path, 100, 100), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(path, 185, 100), 0, 255, 0));
    EXPECT_TRUE(Near(PixelAt(path, 215, 100), 255, 0, 0));
    EXPECT_TRUE(Near(PixelAt(path, 235, 100), 0, 0, 0));
    EXPECT_TRUE(Near(PixelAt(path, 380, 100), 255, 255, 255)); // a tip of the diamond
    EXPECT_TRUE(Near(PixelAt(path, 365, 65), 0, 0, 0));        // where the square's corner was
    // What is drawn is what the pointer hits.
    EXPECT_EQ(input.Events().RaycastUI({380, 100}), diamond->GetGameObject());
    EXPECT_EQ(input.Events().RaycastUI({365, 135}), nullptr);
    EXPECT_EQ(input.Events().RaycastUI({235, 100}), nullptr);

    // Text turned a quarter: upright letters become a column, nothing is left in the row.
    for (auto* rt : {mirrored, card, diamond}) {
        rt->GetGameObject()->SetActive(false);
    }
    auto* label = UiPanel(canvasObject->GetTransform(), 200, 100, 300, 60);
    auto* text = label->GetGameObject()->AddComponent<ui::Text>();
    text->SetText("Hello there");
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetAlignment(world::TextAnchor::MiddleCenter);
    std::string flatPath = Shot(*renderer, "menagerie_text_flat.png");
    int flatRow = CountBright(flatPath, 60, 90, 160, 110);
    EXPECT_GT(flatRow, 0);
    label->SetLocalEulerAngles({0, 0, 90});
    path = Shot(*renderer, "menagerie_text_turned.png");
    std::cout << "turned text: " << path << "\n";
    EXPECT_EQ(CountBright(path, 60, 90, 160, 110), 0);
    EXPECT_GT(CountBright(path, 170, 0, 230, 200), flatRow / 2);
    // Letter for letter the flat text turned: a flat pixel (x, y) shows at (100 + y, 300 - x); a
    // mirrored or top-down column would not.
    SDL_Surface* flat = LoadRgba(flatPath);
    SDL_Surface* turned = LoadRgba(path);
    auto bright = [](SDL_Surface* s, int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4] > 128;
    };
    // Within a pixel: turning resamples.
    auto near = [&](SDL_Surface* s, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (bright(s, std::clamp(x + dx, 0, s->w - 1), std::clamp(y + dy, 0, s->h - 1))) {
                    return true;
                }
            }
        }
        return false;
    };
    int lit = 0, matched = 0, wrong = 0;
    for (int y = 70; y < 130; ++y) {
        for (int x = 110; x < 290; ++x) {
            if (bright(flat, x, y)) {
                ++lit;
                matched += near(turned, 100 + y, 300 - x);
                wrong += near(turned, 300 - y, 300 - x);
            }
        }
    }
    SDL_FreeSurface(flat);
    SDL_FreeSurface(turned);
    EXPECT_GT(lit, 100);
    EXPECT_GT(matched, lit * 85 / 100);
    EXPECT_LT(wrong, lit * 3 / 4); // the same text read top-down matches far less

    // A text's layout is kept from frame to frame, but never past a change of its text or size.
    int turnedLit = CountBright(path, 0, 0, 400, 200);
    text->SetFontSize(20);
    EXPECT_LT(CountBright(Shot(*renderer, "menagerie_text_small.png"), 0, 0, 400, 200), turnedLit * 2 / 3);
    text->SetText("");
    EXPECT_EQ(CountBright(Shot(*renderer, "menagerie_text_gone.png"), 0, 0, 400, 200), 0);
}

// Texts laid out once are drawn again from their layout: a change of alignment or colour is
// still drawn.
TEST(RenderTest, AKeptTextLayoutFollowsAlignmentAndColour) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app, 300, 100);
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto* text =
        UiPanel(canvasObject->GetTransform(), 150, 50, 300, 100)->GetGameObject()->AddComponent<ui::Text>();
    text->SetText("Hi");
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetAlignment(world::TextAnchor::MiddleLeft);
    auto renderer = render::Renderer::CreateOffscreen(300, 100);
    std::string path = Shot(*renderer, "menagerie_kept_left.png");
    EXPECT_GT(CountBright(path, 0, 0, 100, 100), 0);
    EXPECT_EQ(CountBright(path, 200, 0, 300, 100), 0);
    Shot(*renderer, "menagerie_kept_left_again.png");
    text->SetAlignment(world::TextAnchor::MiddleRight);
    path = Shot(*renderer, "menagerie_kept_right.png");
    EXPECT_EQ(CountBright(path, 0, 0, 100, 100), 0);
    EXPECT_GT(CountBright(path, 200, 0, 300, 100), 0);
    text->SetColor({1, 0, 0, 1});
    path = Shot(*renderer, "menagerie_kept_red.png");
    EXPECT_EQ(CountBright(path, 200, 0, 300, 100), 0); // red is not bright in all three channels
    SDL_Surface* s = LoadRgba(path);
    int red = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 200; x < s->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            red += p[0] > 200 && p[1] < 30;
        }
    }
    SDL_FreeSurface(s);
    EXPECT_GT(red, 0);
}

TEST(RenderTest, ParticlesInACanvasDrawBetweenTheirSiblings) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app, 200, 200);
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    UiPanel(canvasObject->GetTransform(), 100, 100, 200, 200)
        ->GetGameObject()
        ->AddComponent<ui::Image>()
        ->SetColor({0, 0, 1, 1});
    auto* burst = UiPanel(canvasObject->GetTransform(), 100, 100, 10, 10)->GetGameObject();
    auto* effect = burst->AddComponent<world::ParticleEffect>();
    effect->SetColor({1, 0, 0, 1});
    effect->SetSpeed(0); // every particle stays at the centre
    effect->SetParticleSize(40);
    effect->SetDuration(10);
    UiPanel(canvasObject->GetTransform(), 150, 100, 100, 200)
        ->GetGameObject()
        ->AddComponent<ui::Image>()
        ->SetColor({0, 1, 0, 1});
    auto renderer = render::Renderer::CreateOffscreen(200, 200);
    std::string path = Shot(*renderer, "menagerie_ui_particles.png");
    EXPECT_TRUE(Near(PixelAt(path, 90, 100), 255, 0, 0));  // over the blue panel before it
    EXPECT_TRUE(Near(PixelAt(path, 110, 100), 0, 255, 0)); // under the green one after it
    EXPECT_TRUE(Near(PixelAt(path, 50, 100), 0, 0, 255));
    effect->Stop();
    path = Shot(*renderer, "menagerie_ui_particles_stopped.png");
    EXPECT_TRUE(Near(PixelAt(path, 90, 100), 0, 0, 255));
}

TEST(RenderTest, FractionalFontSizesLayOutBetweenTheWholeOnes) {
    testing_support::TestApp app;
    auto renderer = render::Renderer::CreateOffscreen(200, 100);
    auto width = [&](float size) {
        auto runs = world::RichText::Parse("Menagerie wins", false, size, Color::White());
        float w = 0;
        for (const auto& p : render::TextLayout::Layout(renderer->Fonts(), runs, 1, 0, 1000, 100,
                                                        world::TextAnchor::UpperLeft)) {
            w += p.width;
        }
        return w;
    };
    float w20 = width(20), w205 = width(20.5f), w21 = width(21);
    EXPECT_LT(w20, w205);
    EXPECT_LT(w205, w21);
    // The UI's own measure agrees with the layout.
    EXPECT_NEAR(ui::TextMetrics::Width("Menagerie wins", 20.5f, false, false), w205, 0.5f);
}

// Whether two white text pictures hold the same pixels.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) {
        return false;
    }
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(RenderTest, ChineseTextDrawsFromTheFallbackFontAndWrapsBetweenItsCharacters) {
    testing_support::TestApp app;
    auto renderer = render::Renderer::CreateOffscreen(200, 100);
    render::FontCache& fonts = renderer->Fonts();
    const std::string kept = render::FontCache::FallbackFontPath();
    // Without the fallback the main font draws both characters as the same empty box.
    render::FontCache::SetFallbackFontPath("");
    SDL_Surface* one = SDL_DuplicateSurface(fonts.RenderSurface("\u4e00", 32, false, false));
    SDL_Surface* mouth = SDL_DuplicateSurface(fonts.RenderSurface("\u53e3", 32, false, false));
    ASSERT_TRUE(one && mouth);
    EXPECT_TRUE(SamePixels(one, mouth));
    SDL_FreeSurface(one);
    SDL_FreeSurface(mouth);

    render::FontCache::SetFallbackFontPath(kept);
    one = SDL_DuplicateSurface(fonts.RenderSurface("\u4e00", 32, false, false));
    mouth = SDL_DuplicateSurface(fonts.RenderSurface("\u53e3", 32, false, false));
    ASSERT_TRUE(one && mouth);
    EXPECT_FALSE(SamePixels(one, mouth));
    SDL_FreeSurface(one);
    SDL_FreeSurface(mouth);
    // Latin and Chinese in one run keep one picture, as wide as its pieces together.
    int wLatin = 0, wChinese = 0, wBoth = 0, h = 0;
    fonts.Measure("Win ", 20, false, false, wLatin, h);
    fonts.Measure("\u80dc\u5229", 20, false, false, wChinese, h);
    fonts.Measure("Win \u80dc\u5229", 20, false, false, wBoth, h);
    EXPECT_EQ(wBoth, wLatin + wChinese);
    SDL_Surface* both = fonts.RenderSurface("Win \u80dc\u5229", 20, false, false);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->w, wBoth);

    // No spaces in Chinese: the line breaks between characters, and a closing mark stays behind.
    EXPECT_EQ(ui::TextMetrics::Words("ab \u4f60\u597d\u3002x"),
              (std::vector<std::string>{"ab ", "\u4f60", "\u597d\u3002", "x"}));
    auto runs = world::RichText::Parse("\u4f60\u597d\u4e16\u754c\u4f60\u597d\u4e16\u754c", false, 20,
                                       Color::White());
    auto pieces = render::TextLayout::Layout(fonts, runs, 1, 50, 50, 100, world::TextAnchor::UpperLeft);
    ASSERT_FALSE(pieces.empty());
    EXPECT_GT(pieces.back().y, pieces.front().y);
    for (const auto& p : pieces) {
        EXPECT_LE(p.x + p.width, 50.5f);
    }
}

TEST(RenderTest, DemoSceneRendersOffscreenToAPng) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app);
    render_tests::DemoScene scene;
    render_tests::BuildDemoScene(scene);
    auto renderer = render::Renderer::CreateOffscreen(1920, 1080);
    ASSERT_TRUE(renderer);
    renderer->Attach(app.GetApp());
    float badgeStart = scene.badge->GetTransform()->Position().x;
    app.RunFor(0.5);
    // The tween has the badge half way.
    EXPECT_NEAR(scene.badge->GetTransform()->Position().x - badgeStart, 250, 20);
    input.Tap(scene.playButton->GetGameObject());
    EXPECT_EQ(scene.clicks, 1);
    // Only the rows in sight exist: forty rows of 78 px in a 600 px viewport.
    EXPECT_LE(scene.list->ShownItems().size(), 9u);

    std::string path = (std::filesystem::path(::testing::TempDir()) / "menagerie_ui_demo.png").string();
    std::string error;
    ASSERT_TRUE(renderer->SaveScreenshot(path, &error)) << error;
    std::cout << "demo screenshot: " << path << "\n";
    // Background from the camera where nothing is drawn, the header's dark band at the top.
    SDL_Color bg = PixelAt(path, 1900, 700);
    EXPECT_EQ(bg.r, 31);
    EXPECT_EQ(bg.g, 41);
    SDL_Color header = PixelAt(path, 30, 10);
    EXPECT_LT(header.r, 30);
}

TEST(RenderTest, FillsBlendByAlphaFadeWithTheirGroupAndClipToMasks) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app, 200, 100);
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto panel = [&](Transform* parent, float x, float y, float w, float h, Color c) {
        auto* o = GameObject::CreateWith<ui::RectTransform>("Panel", parent);
        auto* rt = static_cast<ui::RectTransform*>(o->GetTransform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        o->AddComponent<ui::Image>()->SetColor(c);
        return o;
    };
    panel(canvasObject->GetTransform(), 0, 0, 200, 100, {0, 0, 1, 1});   // opaque blue
    panel(canvasObject->GetTransform(), 0, 0, 50, 100, {1, 1, 1, 0.5f}); // half white
    auto* faded = panel(canvasObject->GetTransform(), 50, 0, 50, 100, {1, 0, 0, 1});
    faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0.25f);
    auto* mask = panel(canvasObject->GetTransform(), 100, 0, 50, 50, {0, 1, 0, 1});
    mask->AddComponent<ui::Mask>();
    panel(mask->GetTransform(), 0, 0, 100, 100, {1, 1, 0, 1}); // clipped to the green square
    auto renderer = render::Renderer::CreateOffscreen(200, 100);
    renderer->RenderFrame();
    std::string path = (std::filesystem::path(::testing::TempDir()) / "menagerie_blend.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    auto near = [](SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 1 && std::abs(c.g - g) <= 1 && std::abs(c.b - b) <= 1 && c.a == 255;
    };
    EXPECT_TRUE(near(PixelAt(path, 10, 50), 128, 128, 255));
    EXPECT_TRUE(near(PixelAt(path, 60, 50), 64, 0, 191));
    EXPECT_TRUE(near(PixelAt(path, 120, 80), 255, 255, 0)); // PNG rows run top-down: the bottom half, masked
    EXPECT_TRUE(near(PixelAt(path, 170, 80), 0, 0, 255));   // outside it: the child was clipped
    EXPECT_TRUE(near(PixelAt(path, 120, 20), 0, 0, 255));

    // The one-call capture draws the same; a folder that does not exist is reported, not crashed on.
    std::string again = (std::filesystem::path(::testing::TempDir()) / "menagerie_capture.png").string();
    ASSERT_TRUE(render::Renderer::CaptureScreen(again));
    EXPECT_TRUE(near(PixelAt(again, 60, 50), 64, 0, 191));
    std::string error;
    EXPECT_FALSE(render::Renderer::CaptureScreen("/nonexistent-dir/x.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(RenderTest, MissingSpriteIsAValidPlaceholderAndFilesLoadByName) {
    auto missing = world::SpriteLibrary::Get("nothing/here");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsPlaceholder());
    EXPECT_EQ(missing->Name(), "nothing/here");
    EXPECT_TRUE(world::SpriteLibrary::Get("../etc/passwd")->IsPlaceholder());

    // A PNG written to a sprite folder loads as a real sprite of its size.
    auto dir = std::filesystem::path(::testing::TempDir()) / "sprites_test";
    std::filesystem::create_directories(dir / "ui");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir / "ui" / "dot.png").c_str()), 0);
    SDL_FreeSurface(s);
    std::string before = world::SpriteLibrary::Folder();
    world::SpriteLibrary::SetFolder(dir.string());
    auto dot = world::SpriteLibrary::Get("ui/dot");
    world::SpriteLibrary::SetFolder(before);
    ASSERT_FALSE(dot->IsPlaceholder());
    EXPECT_EQ(dot->GetTexture()->Width(), 12);
    EXPECT_EQ(dot->GetTexture()->Height(), 8);
    EXPECT_EQ(dot->GetTexture()->Pixels()[1], 200);
}

// A picture missing from a full-screen background draws as a plain fill; any other keeps its name and frame.
TEST(RenderTest, OnlyAFullScreenPlaceholderDrawsWithoutItsLabel) {
    testing_support::TestApp app;
    testing_support::InputDriver input(app, 400, 200);
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto image = [&](float x, float y, float w, float h, const char* sprite) {
        auto* rt = UiPanel(canvasObject->GetTransform(), x, y, w, h);
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
        img->SetSprite(world::SpriteLibrary::Get(sprite));
        img->SetColor({0.3f, 0.3f, 0.3f, 1}); // a dark fill, so the white label and frame stand out
    };
    image(0, 0, 400, 200, "missing_background");
    image(250, 20, 140, 60, "missing_icon"); // the lower right corner
    auto renderer = render::Renderer::CreateOffscreen(400, 200);
    std::string path = Shot(*renderer, "menagerie_placeholders.png");
    EXPECT_EQ(CountBright(path, 0, 0, 240, 200), 0); // the background: no label, no frame
    EXPECT_EQ(CountBright(path, 0, 0, 400, 110), 0);
    EXPECT_GT(CountBright(path, 250, 120, 390, 180), 0); // the icon: its name and frame
}

TEST(RenderTest, OversizedOrDamagedImagesAreRefusedBeforeDecoding) {
    // A PNG header announcing 100000 x 100000 pixels.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G',  0x0D, 0x0A, 0x1A, 0x0A, 0,    0, 0, 13, 'I', 'H', 'D',
                                'R',  0,   1,   0x86, 0xA0, 0,    1,    0x86, 0xA0, 8, 6, 0,  0,   0};
    std::string error;
    EXPECT_FALSE(world::Texture::Decode(png, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(world::Texture::Decode(junk, &error));
}

} // namespace

namespace {

// Counts clicks on its object.
class ClickCounter : public Component, public ui::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
};

TEST(WindowTest, WindowTurnsSdlEventsIntoPointerInputWithYUp) {
    setenv("SDL_VIDEODRIVER", "dummy", 1); // a window without a display
    testing_support::TestApp app;
    auto window = render::Window::Create(app.GetApp(), "test", 400, 200);
    ASSERT_TRUE(window);
    ui::EventSystem events(app.GetApp());
    auto* canvasObject = GameObject::CreateWith<ui::RectTransform>("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    auto* o = GameObject::CreateWith<ui::RectTransform>("Bottom", canvasObject->GetTransform());
    auto* rt = static_cast<ui::RectTransform*>(o->GetTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 50}); // the bottom-left corner
    o->AddComponent<ui::Image>();
    auto* counter = o->AddComponent<ClickCounter>();

    auto push = [](Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto frame = [&] {
        window->PumpEvents();
        app.Step(1);
    };
    push(SDL_MOUSEBUTTONDOWN, 20, 190, 0); // SDL counts from the top: 10 px above the bottom
    frame();
    push(SDL_MOUSEBUTTONUP, 20, 190, 0);
    frame();
    EXPECT_EQ(counter->clicks, 1);
    push(SDL_MOUSEBUTTONDOWN, 20, 10, 0); // the top of the window: nothing there
    frame();
    push(SDL_MOUSEBUTTONUP, 20, 10, 0);
    frame();
    // Mouse events SDL makes up from touches are ignored: touches arrive as finger events.
    push(SDL_MOUSEBUTTONDOWN, 20, 190, SDL_TOUCH_MOUSEID);
    frame();
    push(SDL_MOUSEBUTTONUP, 20, 190, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_EQ(counter->clicks, 1);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.05f;
    finger.tfinger.y = 0.95f;
    SDL_PushEvent(&finger);
    frame();
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    frame();
    EXPECT_EQ(counter->clicks, 2);
}

} // namespace
