#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Renderer.h"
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
#include "engine/world/SpriteLibrary.h"
#include "support/InputDriver.h"
#include "tests/engine/render/DemoScene.h"

using namespace engine;

namespace {

// RGBA of one pixel of a PNG, origin top-left.
SDL_Color PixelAt(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return c;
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
