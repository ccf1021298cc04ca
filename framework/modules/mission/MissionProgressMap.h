#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/modules/mission/IUserMissionProgress.h"

namespace framework::modules::mission {

// Mission id to progress, in the order missions were added. Shared between the manager and the
// profile record, so changes reach the disk with the record's next write.
using MissionProgressMap = engine::OrderedMap<std::string, std::shared_ptr<IUserMissionProgress>>;

} // namespace framework::modules::mission
