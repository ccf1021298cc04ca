/*
 * Ties a manager to the profile record by passing the map pointer itself, so both work on the same
 * progresses.
 */
#include "framework/modules/mission/MissionManagerExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/mission/IMissionManager.h"
#include "framework/modules/mission/MissionUserData.h"

namespace framework::modules::mission {

bool MissionManagerExtensions::Save(IMissionManager& missionManager, core::IPersistentStorage& storage) {
    std::shared_ptr<MissionUserData> record = storage.GetProfileData<MissionUserData>();
    // Linked anew at each save because removal by state or type gives the manager a different map
    // object.
    record->activeQuests = missionManager.UserProgressMap();
    return storage.SaveSingleProfileData(record);
}

void MissionManagerExtensions::Load(IMissionManager& missionManager, core::IPersistentStorage& storage) {
    std::shared_ptr<MissionUserData> record = storage.GetProfileData<MissionUserData>();
    // Given none, the manager would create a map unknown to the record.
    if (!record->activeQuests) {
        record->activeQuests = std::make_shared<MissionProgressMap>();
    }
    missionManager.SetUserProgressMap(record->activeQuests);
}

} // namespace framework::modules::mission
