#include "game/ui/UiFactory.h"

#include "engine/ui/CanvasScaler.h"
#include "game/ui/NewButton.h"

namespace game::ui {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

RectTransform* UiFactory::RT(GameObject* object) {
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
    label->SetRaycastTarget(false);
    return label;
}

NewButton* UiFactory::CreateButton(const std::string& name, engine::Transform* parent,
                                   const std::string& label, Vector2 position, Vector2 size,
                                   engine::Color color) {
    engine::ui::Image* image = CreateImage(name, parent, position, size, color);
    CreateLabel("Label", image->GetTransform(), label, 40, engine::Color::White());
    auto* button = image->GetGameObject()->AddComponent<NewButton>();
    button->SetTargetGraphic(image);
    return button;
}

} // namespace game::ui
