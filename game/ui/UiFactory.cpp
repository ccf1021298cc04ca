/*
 * Builds UI objects in code, with the richer helpers layered on the simpler ones: CreateRect makes
 * the rectangle, the stretched and image helpers fix its anchors, and the label, swatch and button
 * helpers add components to what those return. The class keeps no state between calls, so what a
 * helper makes is reachable only through its parent and the returned pointer. Text comes either
 * ready-made from the caller or through Localized, which asks the LanguageManager once at
 * creation.
 */
#include "game/ui/UiFactory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/world/Texture.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/NewButton.h"

namespace game::ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform* UiFactory::RT(GameObject* object) {
    // The cast is unchecked: the object must have been created with a RectTransform, as
    // CreateCanvas and CreateRect do. On an object with another kind of transform, using the
    // result is undefined behaviour.
    return static_cast<RectTransform*>(object->GetTransform());
}

engine::ui::Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder,
                                            engine::Transform* parent) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    object->AddComponent<engine::ui::CanvasScaler>();
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

GameObject* UiFactory::CreateRect(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                                  Vector2 anchorMax, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform* rt = RT(object);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return object;
}

GameObject* UiFactory::CreateStretched(const std::string& name, engine::Transform* parent) {
    return CreateRect(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::ui::Image* UiFactory::CreateImage(const std::string& name, engine::Transform* parent,
                                          Vector2 position, Vector2 size, engine::Color color) {
    GameObject* object = CreateRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    return image;
}

engine::ui::Text* UiFactory::CreateLabel(const std::string& name, engine::Transform* parent,
                                         const std::string& text, int fontSize, engine::Color color,
                                         engine::world::TextAnchor alignment) {
    GameObject* object = CreateStretched(name, parent);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // The label is stretched over its whole parent, so as a raycast target it could take the
    // pointer in place of the graphic under it, such as a button's image.
    label->SetRaycastTarget(false);
    return label;
}

std::shared_ptr<engine::world::Sprite> UiFactory::Swatch(engine::Color color) {
    // Clamping comes before the conversion because a byte would wrap: 1.5 would become 383 and end
    // as 127, while clamped it gives 255. Inside the range the value is rounded, so 0.35 gives
    // 89.25 and then 89.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::array<uint8_t, 4> rgba = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    auto texture = engine::world::Texture::FromRgba(1, 1, {rgba.begin(), rgba.end()});
    return engine::world::Sprite::FromTexture(texture, 1);
}

engine::ui::Image* UiFactory::CreateSwatchImage(const std::string& name, engine::Transform* parent,
                                                Vector2 position, Vector2 size, engine::Color color) {
    engine::ui::Image* image = CreateImage(name, parent, position, size, engine::Color::White());
    image->SetSprite(Swatch(color));
    return image;
}

NewButton* UiFactory::CreateButton(const std::string& name, engine::Transform* parent,
                                   const std::string& label, Vector2 position, Vector2 size,
                                   engine::Color color) {
    engine::ui::Image* image = CreateSwatchImage(name, parent, position, size, color);
    // The label is parented to the image because the button component goes on the image's own
    // object, which makes the label its direct child.
    CreateLabel("Label", image->GetTransform(), label, 40, engine::Color::White());
    auto* button = image->GetGameObject()->AddComponent<NewButton>();
    button->SetTargetGraphic(image);
    engine::Color lighter = engine::Color::Lerp(color, engine::Color::White(), 0.25f);
    // The grey takes its alpha from the button's colour, so only the colour channels move, seven
    // tenths of the way: a red of 1.0 becomes 1.0 - 0.7 * 0.65 = 0.545.
    engine::Color grey = engine::Color::Lerp(color, {0.35f, 0.35f, 0.38f, color.a}, 0.7f);
    button->SetHighlightSprite(Swatch(lighter));
    button->SetDisableSprite(Swatch(grey));
    return button;
}

std::string UiFactory::Localized(const char* key, const char* fallback) {
    std::string text = LanguageManager::GetResourceByKey(key);
    // An empty text counts as missing, so a key translated to nothing also gives the fallback. The
    // fallback must not be null, since it is turned into a std::string.
    return text.empty() ? fallback : text;
}

engine::ui::Text* UiFactory::CreateLocalizedLabel(const std::string& name, engine::Transform* parent,
                                                  const char* key, int fontSize, engine::Color color,
                                                  engine::world::TextAnchor alignment) {
    return CreateLabel(name, parent, Localized(key, key), fontSize, color, alignment);
}

} // namespace game::ui
