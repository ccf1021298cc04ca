/*
 * Plays a melee exchange in stages: raise the pets that can strike twice, wait, rush both avatars
 * together, apply the hit, show the second numbers, then run the death checks. PlayAnim starts
 * OnPlay, whose tween starts AfterMove, which ends in Finish. One completion object passes through
 * all stages, and each stage that cannot go on completes it, so the caller is not left waiting.
 */
#include "game/battle/DualStrikeAction.h"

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

void DualStrikeAction::SetParts(float timeFirstMove, float firstTimeWait, CheckDeadAnim* checkDeadAnim,
                                LoseHealthObj* loseHealthObj, engine::world::ParticleEffect* fightParticle) {
    _timeFirstMove = timeFirstMove;
    _firstTimeWait = firstTimeWait;
    _checkDeadAnim = checkDeadAnim;
    _loseHealthObj = loseHealthObj;
    _fightParticle = fightParticle;
}

// Besides finding the figure, this changes it: the double-strike effect is shown if it applies,
// and the vibration is stopped so that the avatar can be moved.
PetView* DualStrikeAction::CheckDualAttack(const std::shared_ptr<game::net::Models::TurnMember>& turnMember) {
    BattleManager* battle = BattleManager::Instance();
    if (!turnMember || !battle) {
        return nullptr;
    }
    PetView* pet = battle->GetPet(turnMember->PetId.value_or(""), turnMember->TeamIndex);
    if (!pet) {
        return nullptr;
    }
    if (turnMember->CanDualStrike) {
        pet->ShowDualPetEffect();
    }
    pet->StopAvatarVibrateAnim();
    return pet;
}

void DualStrikeAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    PetView* pet1 = actionDetail ? CheckDualAttack(actionDetail->Sender) : nullptr;
    // The second pet is prepared only if the first was found, so a failed start has less to undo.
    PetView* pet2 = pet1 ? CheckDualAttack(actionDetail->FirstRecipient()) : nullptr;
    // An inactive object cannot be relied on to run a routine, so the action ends here and any
    // effect already raised is taken down.
    if (!pet1 || !pet2 || !GetGameObject()->ActiveInHierarchy()) {
        for (PetView* pet : {pet1, pet2}) {
            if (pet) {
                pet->HideDualPetEffect();
            }
        }
        completion->Complete();
        return;
    }
    StartRoutine(OnPlay(pet1, pet2, completion));
}

// References and completion are taken by value so that they live in the routine across its waits.
// A pet can vanish during a wait, hence the new test after it.
engine::Routine DualStrikeAction::OnPlay(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                                         std::shared_ptr<ActionCompletion> completion) {
    co_await engine::WaitForSeconds(_firstTimeWait);
    if (!pet1 || !pet2) {
        completion->Complete();
        co_return;
    }
    float x1 = pet1->MainAvatarTrans()->Position().x;
    float x2 = pet2->MainAvatarTrans()->Position().x;
    float mx = (x1 + x2) / 2;
    float duration = _timeFirstMove * BattleManager::CurrentTimeScale();
    tw::Sequence rush = tw::Sequence::Create();
    // The avatars stop short of each other, keeping 30% of their first distance. From -2 and 2 the
    // midpoint is 0 and they stop at -0.6 and 0.6, a gap of 1.2 instead of 4.
    rush.Append(tw::MoveX(pet1->MainAvatarTrans(), mx + (mx + x1) * 0.3f, duration));
    rush.Join(tw::MoveX(pet2->MainAvatarTrans(), mx + (mx + x2) * 0.3f, duration));
    engine::Ref<DualStrikeAction> self(this);
    rush.OnComplete(completion->Guard([self, pet1, pet2, completion] {
        // The object may have been switched off during the rush, so its state is checked again
        // before another routine starts.
        if (!self || !self->GetGameObject()->ActiveInHierarchy()) {
            completion->Complete();
            return;
        }
        self->StartRoutine(self->AfterMove(pet1, pet2, completion));
    }));
}

engine::Routine DualStrikeAction::AfterMove(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                                            std::shared_ptr<ActionCompletion> completion) {
    BattleManager* battle = BattleManager::Instance();
    const auto& action = completion->Action();
    auto sender = action->Sender;
    auto target = action->FirstRecipient();
    if (!battle || !pet1 || !pet2 || !sender || !target) {
        completion->Complete();
        co_return;
    }
    // Declared outside the first Run because the second numbers, shown after a wait, reuse them.
    int senderHit = 0;
    int targetHit = 0;
    completion->Run([&] {
        MeleeSteps::Hit(*sender, pet1.Get(), *target, pet2.Get(), _fightParticle.Get());
        pet1->SetHealth(sender->RemainingHealth);
        pet2->SetHealth(target->RemainingHealth);
        // Each number shows half the damage, rounded toward zero.
        senderHit = sender->DamageTaken / 2;
        targetHit = target->DamageTaken / 2;
        BattleEffects::ShowDamage(_loseHealthObj.Get(), pet1->GetTransform()->Position(), senderHit);
        BattleEffects::ShowDamage(_loseHealthObj.Get(), pet2->GetTransform()->Position(), targetHit);
    });
    // The completion can already be done after Run, and then nothing more may be played for this
    // action.
    if (completion->IsDone()) {
        co_return;
    }
    if (target->CanDualStrike || sender->CanDualStrike) {
        co_await engine::WaitForSeconds(0.1f * BattleManager::CurrentTimeScale());
        completion->Run([&] {
            // The conditions are crossed because a number appears over the pet that was hit: the
            // target's second strike lands on the sender. Damage of 7 shows 3, then 3 again.
            if (target->CanDualStrike && pet1) {
                BattleEffects::ShowDamage(_loseHealthObj.Get(), pet1->GetTransform()->Position(), senderHit);
            }
            if (sender->CanDualStrike && pet2) {
                BattleEffects::ShowDamage(_loseHealthObj.Get(), pet2->GetTransform()->Position(), targetHit);
            }
        });
    }
    // Finish does not complete the action itself; it hands the completion to EndWhenDone along
    // with the death checks.
    if (!completion->IsDone()) {
        completion->Run([&] { Finish(pet1, pet2, completion); });
    }
}

void DualStrikeAction::Finish(engine::Ref<PetView> pet1, engine::Ref<PetView> pet2,
                              std::shared_ptr<ActionCompletion> completion) {
    const auto& action = completion->Action();
    if (pet1) {
        pet1->HideDualPetEffect();
    }
    if (pet2) {
        pet2->HideDualPetEffect();
    }
    // The effects are hidden before this so that both pets are back to normal when their closing
    // animations are built.
    tw::Sequence checks = MeleeSteps::DeathChecks(_checkDeadAnim.Get(), *action, pet1.Get(), pet2.Get());
    MeleeSteps::EndWhenDone(checks, completion);
}

void DualStrikeAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeFirstMove", _timeFirstMove);
    visitor.Field("_firstTimeWait", _firstTimeWait);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
    visitor.Field("_loseHealthObj", _loseHealthObj);
    visitor.Field("_fightParticle", _fightParticle);
}

} // namespace game::battle
