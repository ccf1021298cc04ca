/*
 * Hands a mission record's fields to a visitor under their names, those of the base record first.
 */
#include "framework/modules/mission/MissionConfig.h"

namespace framework::modules::mission {

void MissionConfig::Reflect(engine::Visitor& visitor) {
    core::ScriptableRecord::Reflect(visitor);
    visitor.Field("id", id);
    visitor.Field("description", description);
    visitor.Field("missionType", missionType);
    visitor.Field("reward", reward);
}

} // namespace framework::modules::mission
