#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TextAnchor.h"

namespace game::ui {

class NewButton;

// Small building blocks for the prefab builders of the screens and popups.
class UiFactory {
public:
    static engine::ui::RectTransform* RT(engine::GameObject* object);

    // A root canvas scaled to the 1920x1080 reference, drawn over the world by sort order.
    static engine::ui::Canvas* CreateCanvas(const std::string& name, int sortingOrder,
                                            engine::Transform* parent = nullptr);
    // A rectangle placed by anchors, anchored position and size delta.
    static engine::GameObject* CreateRect(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                          engine::Vector2 position, engine::Vector2 size);
    // A rectangle filling its parent.
    static engine::GameObject* CreateStretched(const std::string& name, engine::Transform* parent);
    static engine::ui::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 position, engine::Vector2 size,
                                          engine::Color color);
    static engine::ui::Text*
    CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                engine::Color color,
                engine::world::TextAnchor alignment = engine::world::TextAnchor::MiddleCenter);
    // An image with a centred label, as a NewButton.
    static NewButton* CreateButton(const std::string& name, engine::Transform* parent,
                                   const std::string& label, engine::Vector2 position, engine::Vector2 size,
                                   engine::Color color);
};

} // namespace game::ui
