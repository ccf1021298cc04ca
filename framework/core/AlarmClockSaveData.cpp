#include "framework/core/AlarmClockSaveData.h"

namespace framework::core {

void AlarmClockSaveData::Reflect(engine::Visitor& visitor) {
    IProfileData::Reflect(visitor);
    if (!saveItems) {
        saveItems = std::make_shared<AlarmClockMap>();
    }
    visitor.Field("saveItems", *saveItems); // the map itself, in place, so a sharer sees what was read
}

} // namespace framework::core
