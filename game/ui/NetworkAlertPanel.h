#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace game::ui {

// On the offline panel: holds the screen shell's busy flag while the panel is shown.
class NetworkAlertPanel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

MENAGERIE_TYPE(NetworkAlertPanel, "game::ui::NetworkAlertPanel", engine::Component)

} // namespace game::ui
