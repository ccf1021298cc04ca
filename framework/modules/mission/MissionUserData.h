#pragma once

#include <memory>

#include "framework/core/IProfileData.h"
#include "framework/modules/mission/MissionProgressMap.h"

namespace framework::modules::mission {

// The missions of the profile, each saved with its concrete progress type. After a load or a save
// the map is the manager's own map object.
class MissionUserData : public core::IProfileData {
public:
    std::shared_ptr<MissionProgressMap> activeQuests = std::make_shared<MissionProgressMap>();

    void Reflect(engine::Visitor& visitor) override {
        core::IProfileData::Reflect(visitor);
        if (!activeQuests) {
            activeQuests = std::make_shared<MissionProgressMap>();
        }
        visitor.Field("activeQuests", *activeQuests);
    }
};

MENAGERIE_TYPE(MissionUserData, "framework::modules::mission::MissionUserData", core::IProfileData)

} // namespace framework::modules::mission
