#pragma once

#include "engine/core/Component.h"

namespace framework::core {

// Drives ActionManager from the frame loop; its object survives scene loads.
class ActionManagerWrapper : public engine::Component {
public:
    void Awake() override;
    void Update() override;
};

MENAGERIE_TYPE(ActionManagerWrapper, "framework::core::ActionManagerWrapper", engine::Component)

} // namespace framework::core
