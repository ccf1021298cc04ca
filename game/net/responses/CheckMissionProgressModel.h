/*
 * Carries two results in one reply: a list of per-mission progress, null until assigned, and a
 * flag that stays false unless the reply sets it, so a missing key reads as no new mission.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionProgressModel.h"

namespace game::net {

// Mission progress and whether a new mission opened.
struct CheckMissionProgressModel : BaseResponseModel {
    ModelList<::game::net::MissionProgressModel> Missions;
    bool NewMission = false;

    template <class V> static void Wire(V& v) {
        v.Key("missions", &CheckMissionProgressModel::Missions);
        v.Key("new_mission", &CheckMissionProgressModel::NewMission);
    }
};

} // namespace game::net
