/*
 * Plays a status step of a battle: PlayAnim finds the recipients, throws each one a pooled effect
 * picked by its member's status, and applies the result to the pet when the effect lands. An
 * action without a sender throws nothing and applies the results directly. Both routes meet in
 * PlayTakeDamageEffect, which updates the status display and the figures, then shakes the avatar
 * and leads on to the death check. An ActionCompletion made at the start carries the caller's
 * callback through every exit.
 */
#include "game/battle/StatusAction.h"

#include "engine/core/Transform.h"
#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTargets.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/LoseHealthObj.h"
#include "game/battle/PetView.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using game::net::Models::TurnMember;
using game::ui::GameConstant;

namespace {
// A null member and an absent status both read as empty text, so the callers can compare without
// null checks of their own.
std::string StatusOf(const std::shared_ptr<TurnMember>& member) {
    return member ? member->Status.value_or("") : std::string();
}
} // namespace

// Replaces every part at once: a pointer left null in Parts clears the one held before, and an
// untouched startOffsetY resets the offset to 0.8.
void StatusAction::SetParts(const Parts& p) {
    _poisonedEffect = p.poisonedEffect;
    _stunEffect = p.stunEffect;
    _shieldEffect = p.shieldEffect;
    _loseHealthObj = p.loseHealthObj;
    _startOffsetY = p.startOffsetY;
    _checkDeadAnim = p.checkDeadAnim;
    _shakeScaleAnim = p.shakeScaleAnim;
    _throwObjectAnim = p.throwObjectAnim;
}

// Has to branch exactly like TemplateByType, since GetEffectByType passes the key and the template
// together. A new status needs a case in both, or it falls through to the poisoned pair.
const std::string& StatusAction::PoolKeyByType(const std::shared_ptr<TurnMember>& toMember) {
    const std::string status = StatusOf(toMember);
    if (status == GameConstant::STUN_EFFECT) {
        return GameConstant::P_STUN_EFFECT;
    }
    if (status == GameConstant::SHIELD_EFFECT) {
        return GameConstant::P_SHIELD_EFFECT;
    }
    return GameConstant::P_POISONED_EFFECT;
}

engine::GameObject* StatusAction::TemplateByType(const std::shared_ptr<TurnMember>& toMember) const {
    const std::string status = StatusOf(toMember);
    if (status == GameConstant::STUN_EFFECT) {
        return _stunEffect.Get();
    }
    if (status == GameConstant::SHIELD_EFFECT) {
        return _shieldEffect.Get();
    }
    return _poisonedEffect.Get();
}

engine::GameObject* StatusAction::GetEffectByType(const std::shared_ptr<TurnMember>& toMember,
                                                  const engine::Vector2& startPosition) {
    return BattleEffects::Take(PoolKeyByType(toMember), TemplateByType(toMember),
                               {startPosition.x, startPosition.y, 0});
}

// The key is worked out again from the member, so its status must still be what it was when the
// effect was taken; a stun changed to a shield in between would send the effect to the shield
// pool.
void StatusAction::PoolEffectByType(const std::shared_ptr<TurnMember>& toMember, engine::GameObject* effect) {
    // An effect of an unknown status came from the poisoned pool and goes back there, like every other.
    BattleEffects::GiveBack(PoolKeyByType(toMember), effect);
}

// An unknown status stays silent here, although it flies with the poisoned effect.
void StatusAction::SoundEffectHitByType(const std::shared_ptr<TurnMember>& toMember, engine::GameObject*) {
    const std::string status = StatusOf(toMember);
    if (status == GameConstant::POISONED_EFFECT) {
        BattleEffects::PlayAudio("effect_poison_hit");
    } else if (status == GameConstant::STUN_EFFECT || status == GameConstant::SHIELD_EFFECT) {
        BattleEffects::PlayAudio("effect_buff_hit");
    }
}

void StatusAction::CheckStatusEffect(PetView* toPet, const std::shared_ptr<TurnMember>& toMember) {
    if (!toPet || !toMember) {
        return;
    }
    if (toMember->IsAffected) {
        toPet->ShowStatusInfo(StatusOf(toMember), toMember);
    } else {
        toPet->HideStatusInfo(StatusOf(toMember));
    }
}

// The remaining health and power are final values, not differences: with DamageTaken 3 and
// RemainingHealth 5 the figure shows 3 and health is set to 5, with no subtraction here. They are
// set even when no damage was taken.
void StatusAction::PlayTakeDamageEffect(PetView* toPet, const std::shared_ptr<TurnMember>& toMember) {
    if (!toPet || !toMember) {
        return;
    }
    CheckStatusEffect(toPet, toMember);
    if (toMember->DamageTaken > 0) {
        BattleEffects::ShowDamage(_loseHealthObj.Get(), toPet->GetTransform()->Position(),
                                  toMember->DamageTaken);
        toPet->ShowStatusInfo(GameConstant::HIT_EFFECT_ACTIVE, toMember);
        BattleEffects::PlayAudio("effect_poison_activate");
    }
    toPet->SetHealth(toMember->RemainingHealth);
    toPet->SetPower(toMember->RemainingPower);
    // The death check hangs on the end of the shake, so without the shake part this method ends
    // here and starts neither.
    if (!_shakeScaleAnim) {
        return;
    }
    // The callback runs when the shake ends, by which time the pet or the checker may be gone. It
    // therefore holds Refs and tests them, and copies the checker out so that it does not need
    // this component.
    engine::Ref<PetView> view(toPet);
    engine::Ref<CheckDeadAnim> checkDead = _checkDeadAnim;
    _shakeScaleAnim->Play(toPet->MainAvatarTrans()).OnComplete([view, toMember, checkDead] {
        if (view && checkDead) {
            checkDead->CheckDeadAction(toMember, view.Get(), false);
        }
    });
}

void StatusAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    // Made before anything can fail, because onComplete is moved into it; from here on the end can
    // be reported only through completion.
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    _mainSequence = tw::Sequence::Create();
    engine::Vector2 start;
    if (!BattleEffects::BeginThrow(actionDetail, _startOffsetY, "effect_buff_throw", start)) {
        completion->Complete();
        return;
    }
    // The action is dereferenced without a check from here on, so a true result from BeginThrow
    // has to imply that there is one.
    const bool hasSender = actionDetail->Sender != nullptr;
    engine::Ref<StatusAction> self(this);
    for (const BattleTarget& target : BattleTargets::Find(*actionDetail)) {
        engine::Ref<PetView> view = target.view;
        auto member = target.member;
        if (!hasSender) {
            // The lambda captures the loop's locals by reference, so it must be called before this
            // pass of the loop ends.
            completion->Run([&] { PlayTakeDamageEffect(view.Get(), member); });
            continue;
        }
        engine::GameObject* effect = GetEffectByType(member, start);
        if (!effect) {
            continue;
        }
        engine::Ref<engine::GameObject> effectRef(effect);
        // Captures by value, unlike the branch above, since landing comes after the loop has moved
        // on. The component itself is held as a Ref and tested for the same reason.
        auto land = completion->Guard([self, view, member, effectRef] {
            if (!self) {
                return;
            }
            self->SoundEffectHitByType(member, effectRef.Get());
            self->PlayTakeDamageEffect(view.Get(), member);
        });
        // Inserting at time 0 makes the flights overlap instead of queue: three flights of 0.5 end
        // together after 0.5, not after 1.5.
        _mainSequence.Insert(0, BattleEffects::Throw(_throwObjectAnim.Get(), PoolKeyByType(member), effect,
                                                     view->GetTransform()->Position(), land));
    }
    _mainSequence.OnComplete(completion->Completer());
}

// _mainSequence is left out because PlayAnim creates it anew on each call.
void StatusAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_poisonedEffect", _poisonedEffect);
    visitor.Field("_stunEffect", _stunEffect);
    visitor.Field("_shieldEffect", _shieldEffect);
    visitor.Field("_loseHealthObj", _loseHealthObj);
    visitor.Field("_startOffsetY", _startOffsetY);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
    visitor.Field("_shakeScaleAnim", _shakeScaleAnim);
    visitor.Field("_throwObjectAnim", _throwObjectAnim);
}

} // namespace game::battle
