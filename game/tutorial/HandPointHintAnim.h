#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"

namespace game::tutorial {

// A hand that points at a control from its right-hand side.
class HandPointHintAnim : public engine::Component {
public:
    // Places the hand just right of the target's rectangle (20 units plus half its width from its pivot, in
    // the target's own space) and shows it. The hand keeps its parent.
    void Show(engine::Transform* target);
    void Hide();

    static constexpr float Gap = 20;
};

MENAGERIE_TYPE(HandPointHintAnim, "game::tutorial::HandPointHintAnim", engine::Component)

} // namespace game::tutorial
