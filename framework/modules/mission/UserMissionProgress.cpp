/*
 * Tracks how far one mission has come and passes the saved fields to a visitor by name.
 */
#include "framework/modules/mission/UserMissionProgress.h"

namespace framework::modules::mission {

void UserMissionProgress::SetProgress(float value) {
    // From progress 2 with the flag set, SetProgress(5) then SetProgress(7) leaves lastValue 2,
    // because the first call clears the flag.
    if (hasUpdated) {
        lastValue = progress;
        hasUpdated = false;
    }
    progress = value;
}

void UserMissionProgress::Reset() {
    state = MissionState::NotStarted;
    progress = 0;
}

void UserMissionProgress::Reflect(engine::Visitor& visitor) {
    IUserMissionProgress::Reflect(visitor);
    visitor.Field("id", id);
    visitor.Field("configId", configId);
    visitor.Field("state", state);
    visitor.Field("progress", progress);
    visitor.Field("lastValue", lastValue);
    visitor.Field("hasUpdated", hasUpdated);
}

} // namespace framework::modules::mission
