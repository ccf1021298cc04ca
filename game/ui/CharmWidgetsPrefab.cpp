/*
 * Builds the charm and pet widgets in code: each builder makes a root image, hangs the graphics
 * and texts under it, adds the component to the root and hands it those parts. Creation order
 * matters, since later siblings are drawn over earlier ones. Both detail panels get a hint column
 * from HintColumn, which fills it with one bubble from BuildHintItem. The panels and the bubble
 * are switched off as the last step, once their parts are set, while the charm icon stays active.
 */
#include "game/ui/CharmWidgetsPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLibrary.h"
#include "game/ui/CharmDetailUI.h"
#include "game/ui/CharmItem.h"
#include "game/ui/FadeScaleEffectHandler.h"
#include "game/ui/HintItemUI.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/PetDetailUI.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::world::TextAnchor;

namespace {

// Makes a burst at the parent's centre that waits for Play: with play-on-enable off, showing the
// icon does not set it off.
engine::world::ParticleEffect* Burst(const char* name, Transform* parent, Color color, int count,
                                     float speed) {
    GameObject* object = UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* effect = object->AddComponent<engine::world::ParticleEffect>();
    effect->SetPlayOnEnable(false);
    effect->SetColor(color);
    effect->SetCount(count);
    effect->SetSpeed(speed);
    effect->SetParticleSize(10);
    effect->SetDuration(0.6f);
    return effect;
}

// Makes a centred square picture that shows the default pet texture until a real one is set, so
// that sprite must be in the library. It takes no raycasts, which lets the pointer reach the
// graphic under it.
engine::ui::RawImage* Picture(const char* name, Transform* parent, float size) {
    GameObject* object =
        UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* image = object->AddComponent<engine::ui::RawImage>();
    image->SetTexture(engine::world::SpriteLibrary::Get("pets/default")->GetTexture());
    image->SetRaycastTarget(false);
    return image;
}

// Makes a state overlay that starts hidden and ignores the pointer; CharmItem switches it on when
// the charm's state or the selection calls for it.
engine::ui::Image* Frame(const char* name, Transform* parent, float size, Color color) {
    engine::ui::Image* frame = UiFactory::CreateImage(name, parent, {0, 0}, {size, size}, color);
    frame->SetRaycastTarget(false);
    frame->GetGameObject()->SetActive(false);
    return frame;
}

} // namespace

// The rarity image is the root, so the component, and whatever else is added to the returned
// item's object, moves and scales with the whole icon. Measures follow the side: a size of 100
// gives a picture of 78, and a badge 22 high centred 42 above the middle, which reaches from 31 to
// 53 and so stands 3 over the top edge.
CharmItem* CharmWidgetsPrefab::BuildCharmItem(const std::string& name, Transform* parent, float size,
                                              bool withType) {
    engine::ui::Image* tier = UiFactory::CreateImage(name, parent, {0, 0}, {size, size}, Color::White());
    tier->SetSprite(engine::world::SpriteLibrary::Get("charms/frame_common"));
    Transform* icon = tier->GetTransform();
    engine::ui::RawImage* main = Picture("MainImage", icon, size * 0.78f);
    // Made after the main picture and at the same size, so it covers it until SetData's callback
    // hides it. The tint greys the placeholder.
    engine::ui::RawImage* masked = Picture("MaskedImage", icon, size * 0.78f);
    masked->SetColor({0.6f, 0.6f, 0.7f, 1});
    engine::ui::Image* effected = Frame("EffectedFrame", icon, size, {1, 0.85f, 0.3f, 0.4f});
    engine::ui::Image* unavailable = Frame("UnAvailableFrame", icon, size, {0, 0, 0, 0.6f});
    // The extra 14 leaves a rim of 7 on each side of the icon.
    engine::ui::Image* selected = Frame("SelectedFrame", icon, size + 14, {1, 1, 1, 0.35f});
    selected->GetTransform()->SetAsFirstSibling(); // a glow behind the frame
    auto* item = tier->GetGameObject()->AddComponent<CharmItem>();
    item->SetImages(tier, main, masked);
    item->SetFrames(unavailable->GetGameObject(), effected->GetGameObject(), selected->GetGameObject());
    // The speeds grow with the icon to keep the bursts in proportion: a side of 100 gives 200 for
    // the click and 400 for the big one.
    item->SetEffects(Burst("OnClickEffect", icon, {1, 1, 1, 1}, 10, size * 2),
                     Burst("BigEffect", icon, ScreenStyle::Gold, 24, size * 4));
    // The detail opens to the right, half the icon plus 300 from its centre. For a side of 100
    // that is 350, so a panel of the default width of 560 centred there would start 20 past the
    // icon's edge.
    item->SetHover({size * 0.5f + 300, 0}, 1.1f, 0.1f);
    if (withType) {
        engine::ui::Image* badge = UiFactory::CreateImage("TypeFrame", icon, {0, size * 0.42f},
                                                          {size * 0.9f, size * 0.22f}, Color::White());
        badge->SetRaycastTarget(false);
        engine::ui::Text* title = UiFactory::CreateLabel("TypeTitle", badge->GetTransform(), "",
                                                         static_cast<int>(size * 0.14f), ScreenStyle::Text);
        // The active sprite comes first and the passive one second; swapping them would give each
        // class the other's colour.
        item->SetTypeFrame(badge, title, UiFactory::Swatch({0.75f, 0.35f, 0.2f, 1}),
                           UiFactory::Swatch({0.25f, 0.4f, 0.7f, 1}));
        // Hidden until SetData has a class to write on it. Without the type the item has no type
        // frame, and SetData skips that step.
        badge->GetGameObject()->SetActive(false);
    }
    return item;
}

HintItemUI* CharmWidgetsPrefab::BuildHintItem(Transform* parent) {
    engine::ui::Image* bg = UiFactory::CreateImage("HintItem", parent, {0, 0}, {380, 150}, Color::White());
    bg->SetSprite(UiFactory::Swatch({0.12f, 0.14f, 0.22f, 0.95f}));
    // The two text areas overlap slightly: on a height of 150 the title starts at 105 and the
    // content reaches up to 108.
    engine::ui::Text* title = MenuScreenKit::CreateTextArea(
        "Title", bg->GetTransform(), {0, 0.7f}, {1, 1}, 28, ScreenStyle::Gold, TextAnchor::MiddleLeft, false);
    engine::ui::Text* content = MenuScreenKit::CreateTextArea(
        "Content", bg->GetTransform(), {0, 0}, {1, 0.72f}, 24, ScreenStyle::Text, TextAnchor::UpperLeft);
    auto* hint = bg->GetGameObject()->AddComponent<HintItemUI>();
    // The bubble's background leans toward its panel: a lighter edge on that side.
    hint->SetParts(title, content, bg, UiFactory::Swatch({0.14f, 0.17f, 0.27f, 0.95f}),
                   UiFactory::Swatch({0.12f, 0.14f, 0.22f, 0.95f}));
    bg->GetGameObject()->SetActive(false);
    return hint;
}

namespace {

// A column of hint bubbles beside a panel, with its first bubble.
Transform* HintColumn(Transform* panel, float height, HintItemUI** first) {
    // The column starts at the panel's centre; its place at the side is passed to the detail
    // component as hintLocalPosX.
    GameObject* column =
        UiFactory::CreateRect("HintPanel", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, height});
    MenuScreenKit::AddLine<engine::ui::VerticalLayoutGroup>(column, 10, TextAnchor::UpperCenter);
    *first = CharmWidgetsPrefab::BuildHintItem(column->GetTransform());
    return column->GetTransform();
}

} // namespace

// Lays the panel out from the top down, with the text anchors derived from the picture's size, so
// another panel size needs no new numbers. At the default 560 by 640 the picture's side is
// min(280, 256) = 256 and its centre lies at 320 - 128 - 30 = 162, which leaves 30 above it.
CharmDetailUI* CharmWidgetsPrefab::BuildCharmDetail(const std::string& name, Transform* parent,
                                                    engine::Vector2 size, float footer) {
    engine::ui::Image* panel = UiFactory::CreateImage(name, parent, {0, 0}, size, ScreenStyle::Panel);
    Transform* area = panel->GetTransform();
    panel->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    panel->GetGameObject()->AddComponent<FadeScaleEffectHandler>();
    // Limited by the height as well as the width, so that a wide, low panel keeps room for the
    // texts.
    const float side = std::min(size.x * 0.5f, size.y * 0.4f);
    const float top = size.y * 0.5f - side * 0.5f - 30;
    engine::ui::Image* tier = UiFactory::CreateImage("TierBg", area, {0, top}, {side, side}, Color::White());
    tier->SetSprite(engine::world::SpriteLibrary::Get("charms/frame_common_large"));
    tier->SetRaycastTarget(false);
    // Made before the avatar so that it lies behind it, showing only where the shift of 6 right
    // and 6 down lets it out.
    engine::ui::RawImage* clone = Picture("ClonAvatar", tier->GetTransform(), side * 0.8f);
    clone->SetColor({0, 0, 0, 0.35f}); // the picture's shadow
    UiFactory::RT(clone->GetGameObject())->SetAnchoredPosition({6, -6});
    engine::ui::RawImage* avatar = Picture("Avatar", tier->GetTransform(), side * 0.8f);
    auto text = [&](const char* textName, float from, float to, int fontSize, Color color,
                    TextAnchor alignment) {
        return MenuScreenKit::CreateTextArea(textName, area, {0, from}, {1, to}, fontSize, color, alignment);
    };
    // Worked at the default size: (320 - 256 - 40) / 640 + 0.5 = 0.5375. That is 24 above the
    // centre, 10 under the picture's lower edge at 34. The name then takes 0.4375 to 0.5375 and
    // the counter 0.3775 to 0.4375.
    float below = (size.y * 0.5f - side - 40) / size.y + 0.5f; // the anchor just under the picture
    engine::ui::Text* nameText =
        text("CharmName", below - 0.1f, below, 40, ScreenStyle::Gold, TextAnchor::MiddleCenter);
    engine::ui::Text* stack =
        text("Stack", below - 0.16f, below - 0.1f, 28, ScreenStyle::SoftText, TextAnchor::MiddleCenter);
    // The effect text gets what is left above the footer: at the default size it runs from 0.02 to
    // 0.3675, and a footer of 96 lifts its lower edge to 0.17. The footer must stay below about
    // 222 there, or the lower anchor would pass the upper one.
    engine::ui::Text* description = text("Description", footer / size.y + 0.02f, below - 0.17f, 30,
                                         ScreenStyle::Text, TextAnchor::UpperCenter);
    HintItemUI* bubble = nullptr;
    Transform* hints = HintColumn(area, size.y, &bubble);
    auto* detail = panel->GetGameObject()->AddComponent<CharmDetailUI>();
    CharmDetailUI::Parts parts;
    parts.avartar = avatar;
    parts.clonAvatar = clone;
    parts.tierBg = tier;
    parts.charmNameTxt = nameText;
    parts.descriptionTxt = description;
    parts.stackTxt = stack;
    parts.hintPanel = hints;
    parts.hintItems = {bubble};
    // Half the panel plus 200: at a width of 560 this is 480, so a column 380 wide centred there
    // begins at 290, 10 outside the panel.
    parts.hintLocalPosX = size.x * 0.5f + 200;
    detail->SetParts(parts);
    panel->GetGameObject()->SetActive(false);
    return detail;
}

// Unlike the charm panel this one has a fixed size, so its positions are plain numbers that must
// be changed together. The picture frame spans 30 to 250 above the centre, 30 below the top edge,
// and the corner images at 190 to either side keep 40 from the frame and 30 from the panel's edge.
PetDetailUI* CharmWidgetsPrefab::BuildPetDetail(const std::string& name, Transform* parent) {
    engine::ui::Image* panel = UiFactory::CreateImage(name, parent, {0, 0}, {520, 560}, ScreenStyle::Panel);
    Transform* area = panel->GetTransform();
    panel->GetGameObject()->AddComponent<engine::ui::CanvasGroup>();
    panel->GetGameObject()->AddComponent<FadeScaleEffectHandler>();
    engine::ui::Image* frame =
        UiFactory::CreateImage("PictureFrame", area, {0, 140}, {220, 220}, ScreenStyle::PanelLight);
    frame->SetRaycastTarget(false);
    engine::ui::RawImage* avatar = Picture("Avatar", frame->GetTransform(), 200);
    engine::ui::Image* tier =
        UiFactory::CreateImage("TierImage", area, {-190, 220}, {80, 80}, Color::White());
    tier->SetRaycastTarget(false);
    engine::ui::Image* tag = UiFactory::CreateImage("TagImage", area, {190, 220}, {80, 80}, Color::White());
    tag->SetRaycastTarget(false);
    auto text = [&](const char* textName, engine::Vector2 min, engine::Vector2 max, int fontSize, Color color,
                    TextAnchor alignment) {
        return MenuScreenKit::CreateTextArea(textName, area, min, max, fontSize, color, alignment);
    };
    engine::ui::Text* petName =
        text("PetName", {0, 0.36f}, {1, 0.46f}, 38, ScreenStyle::Gold, TextAnchor::MiddleCenter);
    engine::ui::Text* tierText =
        text("TierText", {0, 0.3f}, {1, 0.37f}, 24, ScreenStyle::SoftText, TextAnchor::MiddleCenter);
    // Damage and health share one band, damage in the left half and health in the right.
    engine::ui::Text* damage =
        text("Damage", {0, 0.2f}, {0.5f, 0.3f}, 36, {0.95f, 0.45f, 0.35f, 1}, TextAnchor::MiddleCenter);
    engine::ui::Text* health =
        text("Health", {0.5f, 0.2f}, {1, 0.3f}, 36, {0.45f, 0.85f, 0.45f, 1}, TextAnchor::MiddleCenter);
    engine::ui::Text* description =
        text("Description", {0, 0.02f}, {1, 0.2f}, 26, ScreenStyle::Text, TextAnchor::UpperCenter);
    HintItemUI* bubble = nullptr;
    // The height repeats the panel's 560, so the column is as tall as the panel.
    Transform* hints = HintColumn(area, 560, &bubble);
    auto* detail = panel->GetGameObject()->AddComponent<PetDetailUI>();
    PetDetailUI::Parts parts;
    parts.tierImg = tier;
    parts.tagImage = tag;
    parts.avartar = avatar;
    parts.petNameTxt = petName;
    parts.healthTxt = health;
    parts.damageTxt = damage;
    parts.descriptionTxt = description;
    parts.tierTxt = tierText;
    parts.hintPanel = hints;
    parts.hintItems = {bubble};
    // The rule of the charm panel with the width filled in: 520 / 2 + 200. It has to follow if the
    // panel's width changes.
    parts.hintLocalPosX = 460;
    detail->SetParts(parts);
    panel->GetGameObject()->SetActive(false);
    return detail;
}

} // namespace game::ui
