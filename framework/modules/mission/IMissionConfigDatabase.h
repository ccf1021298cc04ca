/*
 * Gives the mission table an interface type of its own, by which the mission initializer asks the
 * manifest for it.
 */
#pragma once

#include "framework/core/IGameDataTable.h"
#include "framework/modules/mission/MissionConfig.h"

namespace framework::modules::mission {

// The mission table.
class IMissionConfigDatabase : public virtual core::IGameDataTable<MissionConfig> {};

MENAGERIE_INTERFACE(IMissionConfigDatabase, "framework::modules::mission::IMissionConfigDatabase")

} // namespace framework::modules::mission
