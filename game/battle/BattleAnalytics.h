#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/Models/PetModel.h"

namespace game::battle {

class ActionDetail;
class BattleManager;

// The analytics a fight reports: "round_end" when it is set up, and per action the events that describe
// what it does. They only report: an error drops the rest of that action's events and is logged.
class BattleAnalytics {
public:
    static void TrackRoundEnd(int totalTurn, const std::string& result);
    static void TrackCombat(BattleManager& battle, const ActionDetail& actionDetail, int turnNumber);

    // Fills "{0}", "{1}"... of a format text with the parameters ("{{" and "}}" stand for braces). None when
    // the text names a parameter it was not given or holds a stray brace: no outside text ever acts as a
    // format of its own.
    static std::optional<std::string> FormatDescription(const std::string& format,
                                                        const std::vector<std::string>& parameters);
    // The sender's description: its localized key filled with its parameters; empty without a description.
    static std::optional<std::string> Description(const game::net::Models::PetModel& record);
};

} // namespace game::battle
