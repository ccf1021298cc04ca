#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class SettingViewController;

// The settings screen, "settings_view": a dimmed backdrop and a box with the four switches, the
// replay-tutorial button and the close button. Built inactive; any scene that offers settings adds it.
class SettingsViewPrefab {
public:
    static SettingViewController* Build(engine::Transform* parent);
};

} // namespace game::ui
