#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/ActionCompletion.h"
#include "game/net/Models/TurnMember.h"

namespace game::battle {

class ActionDetail;
class CheckDeadAnim;
class PetView;

// The steps the melee actions share: finding both figures, the moment of the hit, the death checks and the
// end of the exchange.
class MeleeSteps {
public:
    // The sender's and the first recipient's figures, their pre-attack vibrates stopped; false (the look-up
    // has logged the missing one) when either is not on the board.
    static bool FindPair(const ActionDetail& actionDetail, PetView*& pet1, PetView*& pet2);
    // Both teams hop (each without its fighter), the clash plays, the sound, the small camera shake and the
    // hit's haptic.
    static void Hit(const game::net::Models::TurnMember& sender, PetView* pet1,
                    const game::net::Models::TurnMember& target, PetView* pet2,
                    engine::world::ParticleEffect* particle);
    // Both death checks together, with the end hop.
    static engine::tween::Sequence DeathChecks(CheckDeadAnim* checkDeadAnim, const ActionDetail& actionDetail,
                                               PetView* pet1, PetView* pet2);
    // When the checks end: the big camera shake, the heavy haptic, then the action completes.
    static void EndWhenDone(engine::tween::Sequence& checks,
                            const std::shared_ptr<ActionCompletion>& completion,
                            std::function<void()> before = {});
};

} // namespace game::battle
