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
#include "game/battle/PetView.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using engine::Vector3;
using engine::services::HapticPreset;
using game::ui::GameConstant;

void SneakAttackAction::SetParts(float timeFirstMove, CheckDeadAnim* checkDeadAnim,
                                 LoseHealthObj* loseHealthObj, engine::world::ParticleEffect* fightParticle) {
    _timeFirstMove = timeFirstMove;
    _checkDeadAnim = checkDeadAnim;
    _loseHealthObj = loseHealthObj;
    _fightParticle = fightParticle;
}

void SneakAttackAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    BattleManager* battle = BattleManager::Instance();
    auto sender = actionDetail ? actionDetail->Sender : nullptr;
    auto target = actionDetail ? actionDetail->FirstRecipient() : nullptr;
    PetView* pet1 =
        battle && sender ? battle->GetPet(sender->PetId.value_or(""), sender->TeamIndex) : nullptr;
    PetView* pet2 =
        battle && target ? battle->GetPet(target->PetId.value_or(""), target->TeamIndex) : nullptr;
    if (!pet1 || !pet2) {
        completion->Complete();
        return;
    }
    pet1->StopAvatarVibrateAnim();
    pet2->StopAvatarVibrateAnim();
    Vector3 p1 = pet1->MainAvatarTrans()->Position();
    Vector3 p2 = pet2->MainAvatarTrans()->Position();
    Vector3 strike((p2.x - p1.x) * 0.3f, p2.y, (p2.z - p1.z) * 0.3f);
    float duration = _timeFirstMove * BattleManager::CurrentTimeScale();
    tw::Sequence rush = tw::Sequence::Create();
    rush.Append(tw::Move(pet1->MainAvatarTrans(), strike, duration));

    engine::Ref<SneakAttackAction> self(this);
    engine::Ref<PetView> view1(pet1), view2(pet2);
    rush.OnComplete(completion->Guard([self, view1, view2, sender, target, strike, completion] {
        BattleManager* battle = BattleManager::Instance();
        if (!self || !view1 || !view2 || !battle) {
            completion->Complete();
            return;
        }
        battle->JumpLineUp(sender->TeamIndex, view1.Get());
        battle->JumpLineUp(target->TeamIndex, view2.Get());
        engine::GameObject* particle = nullptr;
        if (self->_fightParticle) {
            particle = BattleEffects::Take(GameConstant::P_FIGHT_PARTICLE,
                                           self->_fightParticle->GetGameObject(), strike);
            if (auto* effect = particle ? particle->GetComponent<engine::world::ParticleEffect>() : nullptr) {
                effect->Play(true);
            }
        }
        engine::Ref<engine::GameObject> particleRef(particle);
        BattleEffects::PlayAudio("combat_attack", false, true);
        view2->SetHealth(target->RemainingHealth);
        BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view2->GetTransform()->Position(),
                                  target->DamageTaken);
        battle->ShakeCamera(0.2f);
        BattleEffects::Vibrate(HapticPreset::RigidImpact);

        tw::Sequence checks = tw::Sequence::Create();
        if (self->_checkDeadAnim) {
            checks.Append(self->_checkDeadAnim->CheckDeadAction(sender, view1.Get(), true));
            checks.Join(self->_checkDeadAnim->CheckDeadAction(target, view2.Get(), true));
        }
        auto returned = std::make_shared<bool>(false);
        auto giveBack = [particleRef, returned] {
            if (!*returned) {
                *returned = true;
                BattleEffects::GiveBack(GameConstant::P_FIGHT_PARTICLE, particleRef.Get());
            }
        };
        checks.OnKill(giveBack);
        checks.OnComplete(completion->Guard([completion, giveBack] {
            if (BattleManager* battle = BattleManager::Instance()) {
                battle->ShakeCamera(0.5f);
            }
            BattleEffects::Vibrate(HapticPreset::HeavyImpact);
            giveBack();
            completion->Complete();
        }));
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
