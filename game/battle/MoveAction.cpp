/*
 * Shakes the sender's avatar and then passes the action to a callback. Whether the shake plays or
 * is skipped, control goes through the same hand-on helper, which also deals with a callback that
 * throws.
 */
#include "game/battle/MoveAction.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetView.h"

namespace game::battle {

namespace {
// Hands the action on; an error there still completes it, so the playback goes on.
void HandOn(const CallBackAction& callBack, const std::shared_ptr<ActionDetail>& actionDetail) {
    try {
        if (callBack) {
            callBack(actionDetail);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        // The callback may have completed the action before it threw; the test keeps it from being
        // completed, and the turn from being ended, a second time.
        if (actionDetail && !actionDetail->IsComplete()) {
            actionDetail->Completed();
            if (BattleManager* battle = BattleManager::Instance()) {
                battle->OnCompleteTurn(nullptr, nullptr);
            }
        }
    }
}
} // namespace

// A null action, a missing battle manager, an unknown pet or one without an avatar skips the
// shake, and the callback then runs before this method returns.
void MoveAction::PlayAnim(std::shared_ptr<ActionDetail> actionDetail, CallBackAction callBack) {
    BattleManager* battle = BattleManager::Instance();
    auto sender = actionDetail ? actionDetail->Sender : nullptr;
    PetView* pet = battle && sender ? battle->GetPet(sender->PetId.value_or(""), sender->TeamIndex) : nullptr;
    if (!pet || !pet->MainAvatarTrans()) {
        // Nothing to shake: the pets still walk to their slots.
        HandOn(callBack, actionDetail);
        return;
    }
    // The time scale multiplies the duration: a shake time of 0.5 at a scale of 2 lasts 1.0.
    float duration = _timeShake * BattleManager::CurrentTimeScale();
    // The closure holds the callback and a share of the action, so both outlive this call until
    // the shake ends.
    engine::tween::ShakeScale(pet->MainAvatarTrans(), duration, _shakeStreght, 10, 0, true)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnComplete([callBack = std::move(callBack), actionDetail] { HandOn(callBack, actionDetail); });
}

void MoveAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_timeShake", _timeShake);
    visitor.Field("_shakeStreght", _shakeStreght);
}

} // namespace game::battle
