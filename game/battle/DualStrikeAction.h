#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/world/ParticleEffect.h"
#include "game/battle/EventHandler.h"
#include "game/net/Models/TurnMember.h"

namespace game::battle {

class ActionCompletion;
class ActionDetail;
class CheckDeadAnim;
class LoseHealthObj;
class PetView;

// "DualStrike": a melee exchange in which a pet that can strike twice rises and shows two hits.
class DualStrikeAction : public engine::Component {
public:
    void PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);
    // The member's figure, raised when it can strike twice; none when it is not on the board.
    PetView* CheckDualAttack(const std::shared_ptr<game::net::Models::TurnMember>& turnMember);

    void SetParts(float timeFirstMove, float firstTimeWait, CheckDeadAnim* checkDeadAnim,
                  LoseHealthObj* loseHealthObj, engine::world::ParticleEffect* fightParticle);
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine OnPlay(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                           std::shared_ptr<ActionCompletion> completion);
    engine::Routine AfterMove(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                              std::shared_ptr<ActionCompletion> completion);
    void Finish(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                std::shared_ptr<ActionCompletion> completion);

    float _timeFirstMove = 0.25f;
    float _firstTimeWait = 0.2f;
    engine::Ref<CheckDeadAnim> _checkDeadAnim;
    engine::Ref<LoseHealthObj> _loseHealthObj;
    engine::Ref<engine::world::ParticleEffect> _fightParticle;
};

MENAGERIE_TYPE(DualStrikeAction, "game::battle::DualStrikeAction", engine::Component)

} // namespace game::battle
