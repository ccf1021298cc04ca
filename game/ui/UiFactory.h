#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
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
    // A sprite of one solid colour: a button's look comes from its sprite, since a
    // NewButton tints its direct children (the label) with its image's colour, which stays white.
    static std::shared_ptr<engine::world::Sprite> Swatch(engine::Color color);
    // An image whose colour is in its sprite (its own colour white): the look to give a NewButton's direct
    // children, which the button tints with its own image's colour.
    static engine::ui::Image* CreateSwatchImage(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 position, engine::Vector2 size,
                                                engine::Color color);
    // An image showing a coloured swatch with a centred white label, as a NewButton: a lighter swatch while
    // pressed, a greyed one and a faded label while not interactable.
    static NewButton* CreateButton(const std::string& name, engine::Transform* parent,
                                   const std::string& label, engine::Vector2 position, engine::Vector2 size,
                                   engine::Color color);
    // The text of a localization key in the current language, or the fallback when the key has none.
    static std::string Localized(const char* key, const char* fallback);
    // A label whose text is the key's (the key itself when the current language lacks it).
    static engine::ui::Text*
    CreateLocalizedLabel(const std::string& name, engine::Transform* parent, const char* key, int fontSize,
                         engine::Color color,
                         engine::world::TextAnchor alignment = engine::world::TextAnchor::MiddleCenter);
};

} // namespace game::ui
