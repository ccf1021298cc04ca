#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/EventHandler.h"

namespace game::battle {

class ActionDetail;

// "SweepDeath": every listed pet's death check at once; the dead fly off, the living hop.
class SweepDeathAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    void SetParts(CheckDeadAnim* checkDeadAnim) { _checkDeadAnim = checkDeadAnim; }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<CheckDeadAnim> _checkDeadAnim;
    engine::tween::Sequence _mainSequence;
};

MENAGERIE_TYPE(SweepDeathAction, "game::battle::SweepDeathAction", engine::Component)

} // namespace game::battle
