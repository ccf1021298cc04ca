/*
 * Plays one melee exchange as a tween with a callback at its end. PlayAnim finds the two figures
 * and moves them toward each other; when that move ends, the callback lands the hit, writes the
 * new health, shows the damage numbers and starts the death checks. One completion object is
 * passed through these steps, so the early exits report the end just as the full run does. The
 * effect parts come from SetParts or through Reflect.
 */
#include "game/battle/AttackAction.h"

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

namespace game::battle {

namespace tw = engine::tween;
using engine::Vector3;

void AttackAction::SetParts(float timeFirstMove, CheckDeadAnim* checkDeadAnim, LoseHealthObj* loseHealthObj,
                            engine::world::ParticleEffect* fightParticle) {
    _timeFirstMove = timeFirstMove;
    _checkDeadAnim = checkDeadAnim;
    _loseHealthObj = loseHealthObj;
    _fightParticle = fightParticle;
}

void AttackAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    // Made before the checks because onComplete is moved into it; from here on the end is reported
    // through completion, not through onComplete.
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    PetView* pet1 = nullptr;
    PetView* pet2 = nullptr;
    if (!actionDetail || !MeleeSteps::FindPair(*actionDetail, pet1, pet2)) {
        completion->Complete(); // an exchange needs both
        return;
    }
    // Each pet stops 30 % of its distance short of the middle (the offset is the sum, as the game has it).
    Vector3 p1 = pet1->MainAvatarTrans()->Position();
    Vector3 p2 = pet2->MainAvatarTrans()->Position();
    // With the pets at x = -2 and x = 2 the middle is 0, so they stop at -0.6 and 0.6.
    float mx = (p1.x + p2.x) / 2;
    float my = (p1.y + p2.y) / 2;
    // The time scale multiplies the duration: a scale of 0.5 turns 0.25 into 0.125.
    float duration = _timeFirstMove * BattleManager::CurrentTimeScale();
    tw::Sequence rush = tw::Sequence::Create();
    rush.Append(
        tw::Move(pet1->MainAvatarTrans(), {mx + (mx + p1.x) * 0.3f, my + (my + p1.y) * 0.3f, 0}, duration));
    rush.Join(
        tw::Move(pet2->MainAvatarTrans(), {mx + (mx + p2.x) * 0.3f, my + (my + p2.y) * 0.3f, 0}, duration));

    // The callback runs after PlayAnim has returned, so it holds Refs instead of raw pointers and
    // tests them first; a component or figure may be gone by then.
    engine::Ref<AttackAction> self(this);
    engine::Ref<PetView> view1(pet1), view2(pet2);
    rush.OnComplete(completion->Guard([self, view1, view2, completion] {
        const auto& action = *completion->Action();
        if (!self || !view1 || !view2) {
            completion->Complete();
            return;
        }
        const auto& sender = *action.Sender;
        const auto& target = *action.FirstRecipient();
        MeleeSteps::Hit(sender, view1.Get(), target, view2.Get(), self->_fightParticle.Get());
        view1->SetHealth(sender.RemainingHealth);
        view2->SetHealth(target.RemainingHealth);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view1->GetTransform()->Position(),
                                  sender.DamageTaken);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view2->GetTransform()->Position(),
                                  target.DamageTaken);
        // The completion is tied to this sequence, so the action is not over when the blow lands
        // but when the death checks are done.
        tw::Sequence checks =
            MeleeSteps::DeathChecks(self->_checkDeadAnim.Get(), action, view1.Get(), view2.Get());
        MeleeSteps::EndWhenDone(checks, completion);
    }));
}

void AttackAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeFirstMove", _timeFirstMove);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
    visitor.Field("_loseHealthObj", _loseHealthObj);
    visitor.Field("_fightParticle", _fightParticle);
}

} // namespace game::battle
