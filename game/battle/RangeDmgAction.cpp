/*
 * Plays a ranged hit: a projectile flies to each target found, and its landing triggers the hit
 * effect, the damage number and a shake, after which the new health and attack appear and the
 * target is checked for death. Once all flights are over the sender is checked too, and only then
 * is the action reported as complete. The callbacks run long after PlayAnim has returned, so they
 * capture references and shared pointers by value and test them again on arrival.
 */
#include "game/battle/RangeDmgAction.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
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
using game::ui::GameConstant;

void RangeDmgAction::SetParts(const Parts& p) {
    _damgeObject = p.damgeObject;
    _loseHealthObj = p.loseHealthObj;
    _startOffsetY = p.startOffsetY;
    _checkDeadAnim = p.checkDeadAnim;
    _shakeScaleAnim = p.shakeScaleAnim;
    _throwObjectAnim = p.throwObjectAnim;
}

void RangeDmgAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    // Created before the first step that can fail, so the early return below can still report the
    // end. The handler is moved in and must not be used here afterwards.
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    engine::Vector2 start;
    // BeginThrow fills in the start position, which is read only after it returns true. When it
    // returns false the action completes at once, so whoever waits for it is not held up.
    if (!BattleEffects::BeginThrow(actionDetail, _startOffsetY, "effect_dmg_throw", start)) {
        completion->Complete();
        return;
    }
    // The callbacks use this reference instead of the bare this pointer, because the component may
    // be destroyed during a flight.
    engine::Ref<RangeDmgAction> self(this);

    tw::Sequence flights = tw::Sequence::Create();
    for (const BattleTarget& target : BattleTargets::Find(*actionDetail)) {
        engine::GameObject* projectile =
            BattleEffects::Take(GameConstant::P_RANGE_DMG, _damgeObject.Get(), {start.x, start.y, 0});
        // Without a projectile this target has no flight and so no landing: its hit effect and
        // number changes are skipped, while the other targets go on.
        if (!projectile) {
            continue;
        }
        engine::Ref<PetView> view = target.view;
        auto member = target.member;
        auto land = completion->Guard([self, view, member, completion] {
            if (!self || !view) {
                return;
            }
            view->ShowStatusInfo(GameConstant::HIT_EFFECT_ACTIVE, nullptr);
            // The damage number uses the view's position at landing, whereas the flight was aimed
            // at its position at launch.
            BattleEffects::ShowDamage(self->_loseHealthObj.Get(), view->GetTransform()->Position(),
                                      member->DamageTaken);
            BattleEffects::PlayAudio("effect_dmg_hit");
            if (!self->_shakeScaleAnim) {
                return;
            }
            engine::Ref<CheckDeadAnim> checkDead = self->_checkDeadAnim;
            self->_shakeScaleAnim->Play(view->MainAvatarTrans())
                .OnComplete(completion->Guard([view, member, checkDead] {
                    if (!view) {
                        return;
                    }
                    // The labels change after the shake, not at the impact. With DamageTaken 3 and
                    // RemainingHealth 2, the 3 pops up on landing and the label turns to 2 when
                    // the shake ends.
                    view->SetHealth(member->RemainingHealth);
                    view->SetPower(member->RemainingPower);
                    if (checkDead) {
                        checkDead->CheckDeadAction(member, view.Get(), false);
                    }
                }));
        });
        // Inserting at time 0 makes all projectiles fly together, so the sequence lasts as long as
        // its longest flight and not their sum.
        flights.Insert(0, BattleEffects::Throw(_throwObjectAnim.Get(), GameConstant::P_RANGE_DMG, projectile,
                                               view->GetTransform()->Position(), land));
    }
    auto sender = actionDetail->Sender;
    // The sequence holds only the flights. The shakes and death checks of the targets are not part
    // of it and may still be running here.
    flights.OnComplete(completion->Guard([self, sender, completion] {
        BattleManager* battle = BattleManager::Instance();
        // A sender with TeamIndex 3 has no view looked up and gets no death check. The same goes
        // for a missing sender, manager or checker, and each of these cases still completes the
        // action.
        if (!sender || sender->TeamIndex == 3 || !battle || !self || !self->_checkDeadAnim) {
            completion->Complete();
            return;
        }
        PetView* senderView = battle->GetPet(sender->PetId.value_or(""), sender->TeamIndex);
        // Completion is tied to the end of the sender's check, so the next step does not begin
        // while that animation plays.
        self->_checkDeadAnim->CheckDeadAction(sender, senderView, false).OnComplete(completion->Completer());
    }));
}

void RangeDmgAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_damgeObject", _damgeObject);
    visitor.Field("_loseHealthObj", _loseHealthObj);
    visitor.Field("_startOffsetY", _startOffsetY);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
    visitor.Field("_shakeScaleAnim", _shakeScaleAnim);
    visitor.Field("_throwObjectAnim", _throwObjectAnim);
}

} // namespace game::battle
