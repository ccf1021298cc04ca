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
#include "game/battle/PetView.h"

namespace game::battle {

namespace tw = engine::tween;
using engine::Vector3;
using engine::services::HapticPreset;

void AttackAction::SetParts(float timeFirstMove, CheckDeadAnim* checkDeadAnim, LoseHealthObj* loseHealthObj,
                            engine::world::ParticleEffect* fightParticle) {
    _timeFirstMove = timeFirstMove;
    _checkDeadAnim = checkDeadAnim;
    _loseHealthObj = loseHealthObj;
    _fightParticle = fightParticle;
}

void AttackAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    BattleManager* battle = BattleManager::Instance();
    auto sender = actionDetail ? actionDetail->Sender : nullptr;
    auto target = actionDetail ? actionDetail->FirstRecipient() : nullptr;
    PetView* pet1 =
        battle && sender ? battle->GetPet(sender->PetId.value_or(""), sender->TeamIndex) : nullptr;
    PetView* pet2 =
        battle && target ? battle->GetPet(target->PetId.value_or(""), target->TeamIndex) : nullptr;
    if (!pet1 || !pet2) {
        // The look-up has logged the missing figure; an exchange needs both.
        completion->Complete();
        return;
    }
    pet1->StopAvatarVibrateAnim();
    pet2->StopAvatarVibrateAnim();
    Vector3 p1 = pet1->MainAvatarTrans()->Position();
    Vector3 p2 = pet2->MainAvatarTrans()->Position();
    float mx = (p1.x + p2.x) / 2;
    float my = (p1.y + p2.y) / 2;
    float duration = _timeFirstMove * BattleManager::CurrentTimeScale();
    tw::Sequence rush = tw::Sequence::Create();
    rush.Append(
        tw::Move(pet1->MainAvatarTrans(), {mx + (mx + p1.x) * 0.3f, my + (my + p1.y) * 0.3f, 0}, duration));
    rush.Join(
        tw::Move(pet2->MainAvatarTrans(), {mx + (mx + p2.x) * 0.3f, my + (my + p2.y) * 0.3f, 0}, duration));

    engine::Ref<AttackAction> self(this);
    engine::Ref<PetView> view1(pet1), view2(pet2);
    rush.OnComplete(completion->Guard([self, view1, view2, sender, target, completion] {
        BattleManager* battle = BattleManager::Instance();
        if (!self || !view1 || !view2 || !battle) {
            completion->Complete();
            return;
        }
        battle->JumpLineUp(sender->TeamIndex, view1.Get());
        battle->JumpLineUp(target->TeamIndex, view2.Get());
        if (self->_fightParticle) {
            self->_fightParticle->Play(true);
        }
        BattleEffects::PlayAudio("combat_attack", false, true);
        view1->SetHealth(sender->RemainingHealth);
        view2->SetHealth(target->RemainingHealth);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view1->GetTransform()->Position(),
                                  sender->DamageTaken);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view2->GetTransform()->Position(),
                                  target->DamageTaken);
        battle->ShakeCamera(0.2f);
        BattleEffects::Vibrate(HapticPreset::RigidImpact);

        tw::Sequence checks = tw::Sequence::Create();
        if (self->_checkDeadAnim) {
            checks.Append(self->_checkDeadAnim->CheckDeadAction(sender, view1.Get(), true));
            checks.Join(self->_checkDeadAnim->CheckDeadAction(target, view2.Get(), true));
        }
        checks.OnComplete(completion->Guard([completion] {
            if (BattleManager* battle = BattleManager::Instance()) {
                battle->ShakeCamera(0.5f);
            }
            BattleEffects::Vibrate(HapticPreset::HeavyImpact);
            completion->Complete();
        }));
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
