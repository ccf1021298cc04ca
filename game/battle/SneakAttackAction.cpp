/*
 * Plays a sneak attack in two stages: the attacker's avatar rushes to a strike point, then the
 * hit, the damage number and the death checks follow. PlayAnim sets up the rush and returns; the
 * rest runs in the rush's completion callback. A shared completion object travels through both
 * stages and carries the action, and the paths that stop early complete it themselves, so whoever
 * waits for the action is still told.
 */
#include "game/battle/SneakAttackAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/LoseHealthObj.h"
#include "game/battle/MeleeSteps.h"
#include "game/battle/PetView.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using engine::Vector3;
using game::ui::GameConstant;

void SneakAttackAction::SetParts(float timeFirstMove, CheckDeadAnim* checkDeadAnim,
                                 LoseHealthObj* loseHealthObj, engine::world::ParticleEffect* fightParticle) {
    _timeFirstMove = timeFirstMove;
    _checkDeadAnim = checkDeadAnim;
    _loseHealthObj = loseHealthObj;
    _fightParticle = fightParticle;
}

void SneakAttackAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    // Made before the checks, so that an action without details or without a matching pair of pets
    // can still report its end.
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    PetView* pet1 = nullptr;
    PetView* pet2 = nullptr;
    if (!actionDetail || !MeleeSteps::FindPair(*actionDetail, pet1, pet2)) {
        completion->Complete();
        return;
    }
    // The strike point: 0.3 of the way from the attacker to its target, taken as a position, at its height.
    Vector3 p1 = pet1->MainAvatarTrans()->Position();
    Vector3 p2 = pet2->MainAvatarTrans()->Position();
    Vector3 strike((p2.x - p1.x) * 0.3f, p2.y, (p2.z - p1.z) * 0.3f);
    // The tuned time is multiplied by the battle's time scale: 0.4 at a scale of 0.5 gives a rush
    // of 0.2.
    float duration = _timeFirstMove * BattleManager::CurrentTimeScale();
    tw::Sequence rush = tw::Sequence::Create();
    rush.Append(tw::Move(pet1->MainAvatarTrans(), strike, duration));

    engine::Ref<SneakAttackAction> self(this);
    // The callback runs only after the rush, by which time this component or either pet may be
    // gone. The Refs let it notice that and finish without touching them.
    engine::Ref<PetView> view1(pet1), view2(pet2);
    rush.OnComplete(completion->Guard([self, view1, view2, strike, completion] {
        const auto& action = *completion->Action();
        if (!self || !view1 || !view2) {
            completion->Complete();
            return;
        }
        const auto& target = *action.FirstRecipient();
        // The clash effect is optional: with no particle set up, nothing is taken from the pool
        // and Hit receives null.
        engine::GameObject* particle =
            self->_fightParticle ? BattleEffects::Take(GameConstant::P_FIGHT_PARTICLE,
                                                       self->_fightParticle->GetGameObject(), strike)
                                 : nullptr;
        MeleeSteps::Hit(*action.Sender, view1.Get(), target, view2.Get(),
                        particle ? particle->GetComponent<engine::world::ParticleEffect>() : nullptr);
        // The health comes from the action's recorded result instead of being worked out from the
        // damage, so the view ends up at the value the action states.
        view2->SetHealth(target.RemainingHealth);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view2->GetTransform()->Position(),
                                  target.DamageTaken);

        tw::Sequence checks =
            MeleeSteps::DeathChecks(self->_checkDeadAnim.Get(), action, view1.Get(), view2.Get());
        // The clash goes back to its pool once: at the end, or when the checks are stopped before it.
        auto returned = std::make_shared<bool>(false);
        engine::Ref<engine::GameObject> particleRef(particle);
        // The flag is behind a shared pointer because the lambda is copied into two places.
        // Whichever copy runs first sets it, and the other then finds it true and does nothing, so
        // the particle is not returned twice.
        auto giveBack = [particleRef, returned] {
            if (!*returned) {
                *returned = true;
                BattleEffects::GiveBack(GameConstant::P_FIGHT_PARTICLE, particleRef.Get());
            }
        };
        checks.OnKill(giveBack);
        MeleeSteps::EndWhenDone(checks, completion, giveBack);
    }));
}

void SneakAttackAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeFirstMove", _timeFirstMove);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
    visitor.Field("_loseHealthObj", _loseHealthObj);
    visitor.Field("_fightParticle", _fightParticle);
}

} // namespace game::battle
