#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/actor/ActorSetting.h"

namespace framework::modules::actor {

// The table of actors' starting states.
class ActorSettingDatabase : public core::ScriptableDataTable<ActorSetting> {};

MENAGERIE_TYPE(ActorSettingDatabase, "framework::modules::actor::ActorSettingDatabase",
               core::BaseScriptableDataTable)

} // namespace framework::modules::actor
