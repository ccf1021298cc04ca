/*
 * Describes one mission with its texts, rewards, progress and state flags, and lets callers find
 * it by id through IsExact. Wire names the server keys, some of which differ from the member
 * names, such as "mission_id" for Id and "is_unlocked" for IsUnlock.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/WireTypes.h"
#include "game/net/responses/MissionProgress.h"
#include "game/net/responses/MissionReward.h"

namespace game::net {

// One story mission.
struct MissionModel {
    Text Id;
    Text Name;
    Text Description;
    Text Hint;
    // Null until assigned, as is Progress, so test both before iterating.
    ModelList<::game::net::MissionReward> Rewards;
    std::int32_t Chapter = 0;
    ModelList<::game::net::MissionProgress> Progress;
    bool RewardClaimable = false;
    bool IsFinished = false;
    bool IsUnlock = false;
    std::int32_t DependOnChapter = 0;
    bool IsSelected = false;

    // The ids are equal once both are trimmed of surrounding white space and upper-cased.
    bool IsExact(const std::string& id) const;

    template <class V> static void Wire(V& v) {
        v.Key("mission_id", &MissionModel::Id);
        v.Key("name", &MissionModel::Name);
        v.Key("description", &MissionModel::Description);
        v.Key("hint", &MissionModel::Hint);
        v.Key("rewards", &MissionModel::Rewards);
        v.Key("chapter", &MissionModel::Chapter);
        v.Key("progress", &MissionModel::Progress);
        v.Key("reward_claimable", &MissionModel::RewardClaimable);
        v.Key("is_finished", &MissionModel::IsFinished);
        v.Key("is_unlocked", &MissionModel::IsUnlock);
        v.Key("depend_on_chapter", &MissionModel::DependOnChapter);
        // Registered through Client under its own member name, not through Key with a server-style
        // name, which keeps this selection mark apart from the server's fields.
        v.Client("IsSelected", &MissionModel::IsSelected);
    }
};

} // namespace game::net
