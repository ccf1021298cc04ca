/*
 * Runs the death check of all the action's targets in parallel and closes the step with one camera
 * shake and one heavy vibration. CheckDeadAnim supplies a sequence for each target, PlayAnim
 * merges them, and the end of the merged sequence triggers the closing effects and then the
 * completion.
 */
#include "game/battle/SweepDeathAction.h"

#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTargets.h"
#include "game/battle/CheckDeadAnim.h"

namespace game::battle {

namespace tw = engine::tween;
using engine::services::HapticPreset;

void SweepDeathAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    _mainSequence = tw::Sequence::Create();
    if (!actionDetail) {
        completion->Complete();
        return;
    }
    if (_checkDeadAnim) {
        for (const BattleTarget& target : BattleTargets::Find(*actionDetail)) {
            // Placed at time 0, the checks start together, so the shared ending waits for the
            // longest one rather than for their sum.
            _mainSequence.Insert(0, _checkDeadAnim->CheckDeadAction(target.member, target.view.Get(), true));
        }
    }
    _mainSequence.OnComplete(completion->Guard([completion] {
        if (BattleManager* battle = BattleManager::Instance()) {
            battle->ShakeCamera(0.5f);
        }
        BattleEffects::Vibrate(HapticPreset::HeavyImpact);
        // Comes last so that the shake and the vibration are triggered before the caller is told
        // that the step is over.
        completion->Complete();
    }));
}

void SweepDeathAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_checkDeadAnim", _checkDeadAnim);
}

} // namespace game::battle
