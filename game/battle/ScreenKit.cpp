/*
 * Builds small interface pieces under a given parent and hands back the one component the caller
 * goes on to use: a toggle, a value text, a label or a charm item. UiFactory makes the rectangles,
 * images and localized strings, while the methods here add the layout arithmetic and the wiring.
 * LocalizedLabel resolves a key and passes the string to Label, and CaptionValue uses both. The
 * class holds no state of its own.
 */
#include "game/battle/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/battle/BattleArt.h"
#include "game/ui/CharmItem.h"
#include "game/ui/ScreenStyle.h"
#include "game/ui/UiFactory.h"

namespace game::battle {

using engine::GameObject;
using game::ui::ScreenStyle;
using game::ui::UiFactory;

// One image is both the visible face and the toggle's target graphic. It is created in the active
// colour, and the inactive look is handed over as a second swatch.
game::ui::NewToggle* ScreenKit::Toggle(const std::string& name, engine::Transform* parent,
                                       const char* labelKey, const char* fallback, engine::Vector2 position,
                                       engine::Vector2 size, engine::Color active, engine::Color inactive) {
    engine::ui::Image* image = UiFactory::CreateSwatchImage(name, parent, position, size, active);
    engine::ui::Text* label = UiFactory::CreateLabel(
        "Label", image->GetTransform(), UiFactory::Localized(labelKey, fallback), 38, ScreenStyle::Text);
    // The label lies over the image, so it must not catch the pointer: clicks have to reach the
    // image that carries the toggle.
    label->SetRaycastTarget(false);
    auto* toggle = image->GetGameObject()->AddComponent<game::ui::NewToggle>();
    toggle->SetTargetGraphic(image);
    toggle->SetDeactiveSprite(UiFactory::Swatch(inactive));
    toggle->SetDeactiveColor(engine::Color::White());
    return toggle;
}

// The value starts empty and is filled through the returned text. The icon is sized from the box
// height alone, so size.y has to be above 20.
engine::ui::Text* ScreenKit::IconValue(const std::string& name, engine::Transform* parent,
                                       std::shared_ptr<engine::world::Sprite> icon, engine::Vector2 position,
                                       engine::Vector2 size, int fontSize, engine::Color background) {
    engine::ui::Image* box = UiFactory::CreateImage(name, parent, position, size, background);
    box->SetRaycastTarget(false);
    float iconSize = size.y - 20;
    // A 200 by 60 box gives an icon of 40, centred at -100 + 10 + 20 = -70. It covers -90 to -50,
    // 10 units in from the left edge.
    engine::ui::Image* picture =
        UiFactory::CreateImage("Icon", box->GetTransform(), {-size.x / 2 + 10 + iconSize / 2, 0},
                               {iconSize, iconSize}, engine::Color::White());
    picture->SetSprite(std::move(icon));
    picture->SetRaycastTarget(false);
    engine::ui::Text* value =
        UiFactory::CreateLabel("Value", box->GetTransform(), "", fontSize, ScreenStyle::Text);
    // Stretched over the box, right of the icon.
    UiFactory::RT(value->GetGameObject())->SetSizeDelta({-(iconSize + 30), 0});
    // In the same 200 by 60 box the text is 200 - 70 = 130 wide and centred at 25, so it runs from
    // -40 to 90: 10 units from the icon and 10 from the right edge.
    UiFactory::RT(value->GetGameObject())->SetAnchoredPosition({(iconSize + 10) / 2, 0});
    return value;
}

engine::ui::Text* ScreenKit::CaptionValue(const std::string& name, engine::Transform* parent,
                                          const char* captionKey, const char* fallback,
                                          engine::Vector2 position, engine::Vector2 size, int captionSize,
                                          int valueSize, engine::Color valueColor, engine::Color background) {
    engine::ui::Image* box = UiFactory::CreateImage(name, parent, position, size, background);
    box->SetRaycastTarget(false);
    // The caption ends and the value starts a little left and right of the middle.
    float half = size.x / 2;
    // For a box 200 wide, half is 100: the caption is 90 wide around -55, from -100 to -10, and
    // the value runs from 10 to 100. Right and left alignment bring the two texts together at the
    // gap of 20.
    LocalizedLabel("Caption", box->GetTransform(), captionKey, fallback, captionSize, ScreenStyle::SoftText,
                   {-half / 2 - 5, 0}, {half - 10, size.y - 10}, engine::world::TextAnchor::MiddleRight);
    return Label("Value", box->GetTransform(), "", valueSize, valueColor, {half / 2 + 5, 0},
                 {half - 10, size.y - 10}, engine::world::TextAnchor::MiddleLeft);
}

engine::ui::Text* ScreenKit::Label(const std::string& name, engine::Transform* parent,
                                   const std::string& text, int fontSize, engine::Color color,
                                   engine::Vector2 position, engine::Vector2 size,
                                   engine::world::TextAnchor alignment) {
    // Both anchor pairs are the parent's centre, so position is an offset from there and size does
    // not depend on the parent's size.
    GameObject* o = UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = o->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontSize(static_cast<float>(fontSize));
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

engine::ui::Text* ScreenKit::LocalizedLabel(const std::string& name, engine::Transform* parent,
                                            const char* key, const char* fallback, int fontSize,
                                            engine::Color color, engine::Vector2 position,
                                            engine::Vector2 size, engine::world::TextAnchor alignment) {
    // The key is resolved once, during this call; Label receives the resulting string and knows
    // nothing of the key.
    return Label(name, parent, UiFactory::Localized(key, fallback), fontSize, color, position, size,
                 alignment);
}

game::ui::CharmItem* ScreenKit::CharmItemTemplate(const std::string& name, engine::Transform* parent,
                                                  float size) {
    GameObject* o = UiFactory::CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    // Switched off before any component is added, so the object is inactive the whole time it is
    // being put together.
    o->SetActive(false);
    engine::ui::Image* tier = o->AddComponent<engine::ui::Image>();
    tier->SetColor({0.3f, 0.24f, 0.45f, 0.95f});
    // At size 100 the pictures are 80 wide, which leaves a rim of 10 on each side for the tier
    // image behind them.
    float inner = size * 0.8f;
    GameObject* picture = UiFactory::CreateRect("MainImage", o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {0, 0}, {inner, inner});
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    raw->SetRaycastTarget(false);
    GameObject* masked = UiFactory::CreateRect("MaskedImage", o->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                               {0, 0}, {inner, inner});
    auto* maskedRaw = masked->AddComponent<engine::ui::RawImage>();
    maskedRaw->SetColor({0.55f, 0.5f, 0.7f, 1});
    maskedRaw->SetRaycastTarget(false);
    engine::ui::Image* used = UiFactory::CreateImage("EffectedFrame", o->GetTransform(), {0, 0}, {size, size},
                                                     {1, 0.85f, 0.3f, 0.35f});
    used->GetGameObject()->SetActive(false);
    engine::ui::Image* unusable =
        UiFactory::CreateImage("UnAvailableFrame", o->GetTransform(), {0, 0}, {size, size}, {0, 0, 0, 0.55f});
    unusable->GetGameObject()->SetActive(false);
    auto* item = o->AddComponent<game::ui::CharmItem>();
    item->SetImages(tier, raw, maskedRaw);
    // The unavailable frame goes first and the used frame second, the reverse of their creation
    // order. Both are game objects, so the compiler would not notice a swap.
    item->SetFrames(unusable->GetGameObject(), used->GetGameObject(), nullptr);
    return item;
}

std::shared_ptr<engine::world::Sprite> ScreenKit::HeartIcon() {
    return BattleArt::Heart("battle/ui_heart", {0.9f, 0.22f, 0.28f, 1}, 96);
}
std::shared_ptr<engine::world::Sprite> ScreenKit::CupIcon() {
    return BattleArt::Cup("battle/ui_cup", {1.0f, 0.78f, 0.25f, 1}, 96);
}
std::shared_ptr<engine::world::Sprite> ScreenKit::EmptyCupIcon() {
    return BattleArt::Cup("battle/ui_cup_empty", {0.42f, 0.45f, 0.55f, 1}, 96);
}
std::shared_ptr<engine::world::Sprite> ScreenKit::SwordIcon() {
    return BattleArt::Sword("battle/ui_sword", {0.75f, 0.8f, 0.9f, 1}, 96);
}
std::shared_ptr<engine::world::Sprite> ScreenKit::GoldIcon() {
    return BattleArt::Coin("battle/ui_gold", {1.0f, 0.8f, 0.2f, 1}, 96);
}
std::shared_ptr<engine::world::Sprite> ScreenKit::DarkGoldIcon() {
    return BattleArt::Coin("battle/ui_gold_dark", {0.38f, 0.36f, 0.34f, 1}, 96);
}

} // namespace game::battle
