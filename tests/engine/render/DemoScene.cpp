/*
 * Builds the sample screen that the render tests draw and click: a small world with a camera and
 * two figures, and over it a canvas with a header, menu, list and controls. Small helpers create
 * the recurring pieces, a panel with an image, a stretched label and a button made of both, and
 * BuildDemoScene places them by anchors and offsets. The button, list and badge that tests need
 * afterwards are handed out through the DemoScene, which also counts clicks. Positions, colours
 * and the badge's speed are relied on by checks in RenderTests.cpp, so change them together.
 */
#include "tests/engine/render/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLibrary.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace render_tests {

using namespace engine;
using namespace engine::ui;

namespace {

// The cast is unchecked: the object must have been made with CreateWith<RectTransform>, not with
// plain Create.
RectTransform* RT(GameObject* o) {
    return static_cast<RectTransform*>(o->GetTransform());
}

// A disc with a soft edge, as generated art.
std::shared_ptr<world::Sprite> Disc(const std::string& name, Color c, int size = 64) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half pixel measures from pixel centres, which keeps the disc symmetric: at size
            // 64, columns 31 and 32 lie at -0.5 and 0.5.
            float dx = x - size / 2.0f + 0.5f, dy = y - size / 2.0f + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) / (size / 2.0f);
            // Alpha stays full up to 7/8 of the radius and falls to 0 at the rim, which is the
            // outer 4 pixels at size 64. In the corners d exceeds 1 and the clamp keeps alpha at
            // 0.
            float a = std::clamp((1 - d) * 8, 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // Rows past the middle darken gradually, down to about 0.65 of the colour at the last
            // one; the max leaves the first half unshaded.
            float shade = 1 - 0.35f * std::max(0.0f, dy / size * 2);
            p[0] = static_cast<uint8_t>(c.r * shade * 255);
            p[1] = static_cast<uint8_t>(c.g * shade * 255);
            p[2] = static_cast<uint8_t>(c.b * shade * 255);
            p[3] = static_cast<uint8_t>(a * 255);
        }
    }
    auto sprite = world::Sprite::FromTexture(world::Texture::FromRgba(size, size, std::move(px)), 64);
    world::SpriteLibrary::Put(name, sprite);
    return sprite;
}

// With equal anchors, size is the panel's real size; where the anchors span the parent, size is
// added to that span, so 0 means as wide or tall as the span. The Image added here is what callers
// later fetch with GetComponent<Image>.
GameObject* Panel(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 pos, Vector2 size, Color color) {
    auto* o = GameObject::CreateWith<RectTransform>(name, parent);
    RT(o)->SetAnchors(anchorMin, anchorMax);
    RT(o)->SetSizeDelta(size);
    RT(o)->SetAnchoredPosition(pos);
    o->AddComponent<Image>()->SetColor(color);
    return o;
}

// Fills the whole parent, so the alignment alone decides where the text sits.
Text* Label(const std::string& name, Transform* parent, const std::string& text, int size, Color color,
            world::TextAnchor align = world::TextAnchor::MiddleCenter) {
    auto* o = GameObject::CreateWith<RectTransform>(name, parent);
    RT(o)->SetAnchors({0, 0}, {1, 1});
    RT(o)->SetSizeDelta({0, 0});
    auto* t = o->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    // The label covers its parent completely; as a raycast target it would take the pointer hits
    // meant for the button or field beneath it.
    t->SetRaycastTarget(false);
    return t;
}

// The position is left at zero because the menu's layout group arranges the buttons.
Button* MakeButton(const std::string& label, Transform* parent, Color color) {
    auto* o = Panel(label + "Button", parent, {0, 1}, {0, 1}, {0, 0}, {360, 96}, color);
    auto* b = o->AddComponent<Button>();
    Label("Label", o->GetTransform(), label, 40, Color::White());
    return b;
}

} // namespace

// The click handler keeps a reference to scene, so scene must outlive the button. Call it once per
// DemoScene, as the pointers in it are overwritten.
void BuildDemoScene(DemoScene& scene) {
    // The world behind the menu: two figures, one without art.
    auto* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<world::Camera>();
    // Half the visible height: the camera shows ten world units from top to bottom.
    cam->SetOrthographicSize(5);
    // RenderTests.cpp reads this colour back from the picture: 0.12 and 0.16 of 255 round to 31
    // and 41.
    cam->SetBackgroundColor({0.12f, 0.16f, 0.26f, 1});

    auto* cat = GameObject::Create("Cat");
    cat->GetTransform()->SetPosition({-2.5f, -2.6f, 0});
    cat->GetTransform()->SetLocalScale({1.6f, 1.6f, 1});
    // No art is registered under this name, so the library returns a placeholder sprite, and the
    // scene covers that case too.
    cat->AddComponent<world::SpriteRenderer>()->SetSprite(world::SpriteLibrary::Get("pets/cat_missing"));
    auto* fox = GameObject::Create("Fox");
    fox->GetTransform()->SetPosition({0.5f, -2.6f, 0});
    auto* foxRenderer = fox->AddComponent<world::SpriteRenderer>();
    foxRenderer->SetSprite(Disc("pets/fox", {0.95f, 0.55f, 0.2f}, 96));
    foxRenderer->SetFlipX(true);
    auto* hp = GameObject::Create("Health", fox->GetTransform());
    hp->GetTransform()->SetLocalPosition({0, 1.1f, 0});
    auto* hpText = hp->AddComponent<world::WorldText>();
    hpText->SetText("<color=#FF5050>12</color> / <b>3</b>");
    hpText->SetFontSize(40);
    // Sorting orders 1 and 2 put the text over the fox and the particles over the text.
    hpText->SetSortingOrder(1);
    auto* sparkle = GameObject::Create("Sparkle", fox->GetTransform());
    auto* particles = sparkle->AddComponent<world::ParticleEffect>();
    particles->SetLooping(true);
    particles->SetSortingOrder(2);

    // The menu.
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();
    Transform* root = canvasObject->GetTransform();

    // Spans the canvas width; a height of 140 centred 70 below the top edge puts its upper side
    // exactly on that edge.
    auto* header = Panel("Header", root, {0, 1}, {1, 1}, {0, -70}, {0, 140}, {0.08f, 0.1f, 0.18f, 0.92f});
    auto coin = Disc("ui/coin", {1, 0.84f, 0.1f});
    auto* title =
        Label("Title", header->GetTransform(),
              "<b>Menagerie</b> UI demo - <color=#FFD24A>gold</color> <size=52>big</size> <i>italic</i>"
              "<br>Second line with a coin <sprite=0> inline",
              40, Color::White());
    // The tag <sprite=0> in the title is an index into this list, so the coin must be its first
    // entry.
    title->SetInlineSprites({coin});

    auto* menu = GameObject::CreateWith<RectTransform>("Menu", root);
    RT(menu)->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Three buttons of 96, two gaps of 20 and the padding of 20 above and below need 368, which
    // fits the height of 380.
    RT(menu)->SetSizeDelta({400, 380});
    RT(menu)->SetAnchoredPosition({260, 60});
    auto* layout = menu->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetPadding({20, 20, 20, 20});
    layout->SetChildAlignment(world::TextAnchor::UpperCenter);
    scene.playButton = MakeButton("Play", menu->GetTransform(), {0.2f, 0.65f, 0.3f, 1});
    scene.playButton->OnClick().Subscribe([&scene] { ++scene.clicks; });
    MakeButton("Shop", menu->GetTransform(), {0.25f, 0.45f, 0.8f, 1});
    MakeButton("Settings", menu->GetTransform(), {0.5f, 0.5f, 0.55f, 1});

    // A recycling list of forty rows in a masked viewport.
    auto* view = Panel("Leaderboard", root, {1, 0.5f}, {1, 0.5f}, {-330, 40}, {560, 600}, {0, 0, 0, 0.45f});
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
    RT(content)->SetAnchors({0, 1}, {1, 1});
    // Pinned to the top of the viewport with its pivot there, so added height extends downwards
    // and the first row stays in place.
    RT(content)->SetPivot({0, 1});
    RT(content)->SetSizeDelta({0, 0});
    scroll->SetContent(RT(content));
    // A row of 70 plus the spacing of 8 takes 78, so fewer than eight whole rows fit the viewport
    // of 600; RenderTests.cpp accepts at most 9 live rows out of the 40.
    auto* row = Panel("row_template", root, {0, 0}, {0, 0}, {0, 0}, {540, 70}, {0.95f, 0.95f, 1, 0.12f});
    row->AddComponent<ListItem>();
    Label("Name", row->GetTransform(), "", 30, Color::White(), world::TextAnchor::MiddleLeft);
    // The template only serves as a model for rows and must not show up on the canvas itself.
    row->SetActive(false);
    scene.list = view->AddComponent<ListView>();
    scene.list->AddTemplate(row);
    scene.list->SetSpacing(8);
    scene.list->SetPadding({10, 10, 10, 10});
    // The callback asks for a row by the template object's name, so that string and the name given
    // to Panel above must match.
    scene.list->Initialize(40, [](ListView& v, int index) -> ListItem* {
        ListItem* item = v.TakeItem("row_template");
        if (item) {
            // A recycled row still carries the text of its former index, so the text is set every
            // time. The numbers look shuffled but are fixed and do not repeat within 40 rows:
            // index 13 gives 91, index 14 gives 98 % 97 = 1.
            item->GetGameObject()->GetComponentInChildren<Text>()->SetText(
                "  #" + std::to_string(index + 1) + "  Player " + std::to_string(index * 7 % 97));
        }
        return item;
    });

    // Controls along the bottom.
    auto* slider = Panel("Volume", root, {0.5f, 0}, {0.5f, 0}, {-200, 90}, {500, 24}, {0.3f, 0.3f, 0.35f, 1})
                       ->AddComponent<Slider>();
    // The fill is anchored to half the width, unlike the value of 0.7 set below, so a fill the
    // slider did not update would be visible.
    auto* fill = Panel("Fill", slider->GetTransform(), {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0.3f, 0.8f, 1, 1});
    RT(fill)->SetPivot({0, 0.5f});
    slider->SetFillRect(RT(fill));
    slider->SetValue(0.7f);
    auto* toggle = Panel("Music", root, {0.5f, 0}, {0.5f, 0}, {160, 90}, {60, 60}, {0.85f, 0.85f, 0.9f, 1})
                       ->AddComponent<Toggle>();
    auto* check = Panel("Check", toggle->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {36, 36},
                        {0.1f, 0.6f, 0.2f, 1});
    toggle->SetCheckGraphic(check->GetComponent<Image>());
    auto* field = Panel("Name", root, {0.5f, 0}, {0.5f, 0}, {480, 90}, {360, 64}, {1, 1, 1, 0.9f});
    auto* input = field->AddComponent<InputField>();
    input->SetTextComponent(Label("Text", field->GetTransform(), "", 32, {0.1f, 0.1f, 0.1f, 1}));
    // Tags inside the value exercise an input whose content looks like markup.
    input->SetText("Player <b>One</b>");

    auto* ring = Panel("Cooldown", root, {0, 0}, {0, 0}, {160, 160}, {160, 160}, {1, 0.6f, 0.2f, 1});
    auto* ringImage = ring->GetComponent<Image>();
    ringImage->SetType(ImageType::Filled);
    ringImage->SetFillMethod(FillMethod::Radial360);
    ringImage->SetFillOrigin(2);
    // 0.65 of a full turn is 234 degrees, so the ring is visibly cut.
    ringImage->SetFillAmount(0.65f);
    auto* energy = Panel("Energy", root, {0, 0}, {0, 0}, {560, 160}, {400, 40}, {0.95f, 0.85f, 0.2f, 1});
    energy->GetComponent<Image>()->SetType(ImageType::Filled);
    energy->GetComponent<Image>()->SetFillAmount(0.4f);
    auto* icon = Panel("MissingIcon", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {220, 120}, Color::White());
    // Another name without art; since this image does not fill the screen, its placeholder is
    // drawn with name and frame.
    icon->GetComponent<Image>()->SetSpriteByName("ui/icon_missing");

    // The badge slides in under a tween.
    scene.badge =
        Panel("Badge", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-600, -40}, {180, 60}, {0.85f, 0.2f, 0.35f, 1});
    Label("Text", scene.badge->GetTransform(), "<b>NEW!</b>", 34, Color::White());
    // The target is computed from the position Panel has just set, so the badge must be placed
    // first. Linear easing ties distance to time: after 0.5 of the 1 second it has moved 250 of
    // 500, which RenderTests.cpp checks within 20.
    tween::LocalMove(scene.badge->GetTransform(),
                     scene.badge->GetTransform()->LocalPosition() + Vector3(500, 0, 0), 1.0f)
        .SetEase(tween::Ease::Linear);
}

} // namespace render_tests
