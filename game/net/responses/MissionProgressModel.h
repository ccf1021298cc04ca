/*
 * Links one mission's id and name to its list of requirements, as a smaller record than
 * MissionModel; both use the "mission_id" key, so entries can be matched by id.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"
#include "game/net/responses/MissionProgress.h"

namespace game::net {

// The progress of one mission.
struct MissionProgressModel {
    Text Name;
    Text MissionId;
    ModelList<::game::net::MissionProgress> Progress;

    template <class V> static void Wire(V& v) {
        v.Key("name", &MissionProgressModel::Name);
        v.Key("mission_id", &MissionProgressModel::MissionId);
        v.Key("progress", &MissionProgressModel::Progress);
    }
};

} // namespace game::net
