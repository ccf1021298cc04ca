/*
 * Throws an effect from the sender to each target and shows the sender's charm on the pet when it
 * lands. All flights share one main sequence, whose end completes the action. The charm is looked
 * up once before the loop and shared by every landing callback.
 */
#include "game/battle/EquipCharmToPetAction.h"

#include "engine/core/Transform.h"
#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTargets.h"
#include "game/battle/PetView.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/ui/CharmItem.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using game::ui::GameConstant;

void EquipCharmToPetAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    // Each play gets a fresh sequence, so flights from an earlier play are not mixed with the new
    // ones.
    _mainSequence = tw::Sequence::Create();
    engine::Vector2 start;
    if (!BattleEffects::BeginThrow(actionDetail, _startOffsetY, "effect_buff_throw", start)) {
        completion->Complete();
        return;
    }
    BattleManager* battle = BattleManager::Instance();
    // The sender's item, found once: a charm that is not in either bag is reported once and gives no badge.
    std::shared_ptr<game::net::CharmModel> charm;
    if (actionDetail->Sender) {
        // For this action the sender's PetId field carries the id used to look up the charm.
        if (game::ui::CharmItem* item = battle->GetCharm(actionDetail->Sender->PetId.value_or(""))) {
            charm = item->Model();
        }
    }
    engine::Ref<EquipCharmToPetAction> self(this);
    for (const BattleTarget& target : BattleTargets::Find(*actionDetail)) {
        engine::GameObject* effect = BattleEffects::Take(GameConstant::P_EQUIP_CHARM_EFFECT,
                                                         _throwObject.Get(), {start.x, start.y, 0});
        if (!effect) {
            continue;
        }
        engine::Ref<PetView> view = target.view;
        // The charm is captured by value, which keeps the model alive until the landing.
        auto land = completion->Guard([self, view, charm] {
            if (!self || !view) {
                return;
            }
            // Played inside the landing, so each target that is hit has its own sound.
            BattleEffects::PlayAudio("effect_buff_hit");
            // Without a shake part there is nothing to wait for, so the badge appears at once.
            if (!self->_shakeScaleAnim) {
                view->ShowEquipCharm(charm);
                return;
            }
            // The badge follows the shake. This shake is not inserted into the main sequence, so
            // the action's completion does not wait for it, and the view is tested again when it
            // ends.
            self->_shakeScaleAnim->Play(view->MainAvatarTrans()).OnComplete([view, charm] {
                if (view) {
                    view->ShowEquipCharm(charm);
                }
            });
        });
        // All flights start at time 0, so the longest one sets the length of the action.
        _mainSequence.Insert(0,
                             BattleEffects::Throw(_throwObjectAnim.Get(), GameConstant::P_EQUIP_CHARM_EFFECT,
                                                  effect, view->GetTransform()->Position(), land));
    }
    _mainSequence.OnComplete(completion->Completer());
}

void EquipCharmToPetAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_shakeScaleAnim", _shakeScaleAnim);
    visitor.Field("_throwObjectAnim", _throwObjectAnim);
    visitor.Field("_throwObject", _throwObject);
    visitor.Field("_startOffsetY", _startOffsetY);
}

} // namespace game::battle
