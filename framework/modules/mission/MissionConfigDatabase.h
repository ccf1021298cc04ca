/*
 * Makes the generic scriptable table of MissionConfig available under the mission table's own
 * interface; it adds no behaviour to what it inherits.
 */
#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/mission/IMissionConfigDatabase.h"

namespace framework::modules::mission {

class MissionConfigDatabase : public core::ScriptableDataTable<MissionConfig>,
                              public virtual IMissionConfigDatabase {};

MENAGERIE_TYPE(MissionConfigDatabase, "framework::modules::mission::MissionConfigDatabase",
               core::BaseScriptableDataTable, IMissionConfigDatabase)

} // namespace framework::modules::mission
