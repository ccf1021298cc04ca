#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "engine/world/TextAnchor.h"
#include "game/ui/NewToggle.h"

namespace game::ui {
class CharmItem;
}

namespace game::battle {

// Pieces the battle, versus and result screens' builders share.
class ScreenKit {
public:
    // A control with an active and an inactive look, a label, and a click that flips the look first.
    static game::ui::NewToggle* Toggle(const std::string& name, engine::Transform* parent,
                                       const char* labelKey, const char* fallback, engine::Vector2 position,
                                       engine::Vector2 size, engine::Color active, engine::Color inactive);
    // An icon on the left of a value text, both inside a box; returns the value text.
    static engine::ui::Text* IconValue(const std::string& name, engine::Transform* parent,
                                       std::shared_ptr<engine::world::Sprite> icon, engine::Vector2 position,
                                       engine::Vector2 size, int fontSize, engine::Color background);
    // A box with a caption on its left half and a value on its right; returns the value text.
    static engine::ui::Text* CaptionValue(const std::string& name, engine::Transform* parent,
                                          const char* captionKey, const char* fallback,
                                          engine::Vector2 position, engine::Vector2 size, int captionSize,
                                          int valueSize, engine::Color valueColor, engine::Color background);
    // A label placed as a rectangle of the parent.
    static engine::ui::Text*
    Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
          engine::Color color, engine::Vector2 position, engine::Vector2 size,
          engine::world::TextAnchor alignment = engine::world::TextAnchor::MiddleCenter);
    static engine::ui::Text*
    LocalizedLabel(const std::string& name, engine::Transform* parent, const char* key, const char* fallback,
                   int fontSize, engine::Color color, engine::Vector2 position, engine::Vector2 size,
                   engine::world::TextAnchor alignment = engine::world::TextAnchor::MiddleCenter);
    // A charm icon for the lists of the screens (inactive; a template to copy).
    static game::ui::CharmItem* CharmItemTemplate(const std::string& name, engine::Transform* parent,
                                                  float size);

    // The icons of the screens, drawn once.
    static std::shared_ptr<engine::world::Sprite> HeartIcon();
    static std::shared_ptr<engine::world::Sprite> CupIcon();
    static std::shared_ptr<engine::world::Sprite> EmptyCupIcon();
    static std::shared_ptr<engine::world::Sprite> SwordIcon();
    static std::shared_ptr<engine::world::Sprite> GoldIcon();
    static std::shared_ptr<engine::world::Sprite> DarkGoldIcon();
};

} // namespace game::battle
