/*
 * Builds a playable action from a server turn, sharing its sender and recipients. The type is set
 * before the wait is derived from it.
 */
#include "game/battle/ActionDetail.h"

namespace game::battle {

ActionDetail::ActionDetail(const game::net::Models::Turn& turn)
    : ActionType(turn.ActionType.value_or("")), Sender(turn.Sender), Recipients(turn.Recipients) {
    TimeToWait = GetTimeWait();
}

// Names must match exactly; any other type, including the empty one from a missing value, waits
// 0.35.
float ActionDetail::GetTimeWait() const {
    if (ActionType == "CloseUp") {
        return 0.5f;
    }
    if (ActionType == "PreAttack") {
        return 0;
    }
    if (ActionType == "BuffStat") {
        return 1.0f;
    }
    return 0.35f;
}

std::shared_ptr<game::net::Models::TurnMember> ActionDetail::FirstRecipient() const {
    return HasRecipients() ? Recipients->front() : nullptr;
}

} // namespace game::battle
