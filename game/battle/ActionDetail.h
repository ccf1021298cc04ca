#pragma once

#include <memory>
#include <string>

#include "game/net/Models/Turn.h"
#include "game/net/Models/TurnMember.h"
#include "game/net/WireTypes.h"

namespace game::battle {

// One playable action built from a server turn: a fight's turn or a shop reply's effect. Complete once its
// component has finished; a completed action stays complete.
class ActionDetail {
public:
    explicit ActionDetail(const game::net::Models::Turn& turn);

    std::string ActionType;
    std::shared_ptr<game::net::Models::TurnMember> Sender;
    // The turn's own list, shared, not a copy.
    game::net::ModelList<game::net::Models::TurnMember> Recipients;
    // Pause after the action in auto-play, before the battle time scale.
    float TimeToWait = 0;

    bool IsComplete() const { return _isComplete; }
    void Completed() { _isComplete = true; }
    float GetTimeWait() const;

    // The recipient list holds at least one entry.
    bool HasRecipients() const { return Recipients && !Recipients->empty(); }
    // The first recipient, or none.
    std::shared_ptr<game::net::Models::TurnMember> FirstRecipient() const;

private:
    bool _isComplete = false;
};

} // namespace game::battle
