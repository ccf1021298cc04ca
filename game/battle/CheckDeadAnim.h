#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "game/net/Models/TurnMember.h"

namespace game::battle {

class PetView;

// The end of a pet's part in an action: a dead pet flies off the board towards its own side, a living one
// hops back into place (or does nothing).
class CheckDeadAnim : public engine::Component {
public:
    // The animation, for the caller to wait on; a missing figure or member gives one that ends at once.
    engine::tween::Sequence CheckDeadAction(std::shared_ptr<game::net::Models::TurnMember> turnMember,
                                            PetView* petView, bool isShakeOnEnd);

    struct Tuning {
        float timeDeadMove = 0.6f;
        float deadTargetX = 12;
        float deadJumpStrength = 3;
        float miniJumpStrength = 0.5f;
        float timeToJump = 0.3f;
    };
    void SetTuning(const Tuning& tuning);

    void Reflect(engine::Visitor& visitor) override;

private:
    float _timeDeadMove = 0.6f;
    float _deadTargetX = 12;
    float _deadJumpStrength = 3;
    float _miniJumpStrength = 0.5f;
    float _timeToJump = 0.3f;
};

MENAGERIE_TYPE(CheckDeadAnim, "game::battle::CheckDeadAnim", engine::Component)

} // namespace game::battle
