/*
 * Gives the sound table a concrete type: its behaviour comes from ScriptableDataTable, and
 * ISoundDatabase is the interface SoundInitializer asks the manifest for.
 */
#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/sound/ISoundDatabase.h"

namespace framework::modules::sound {

class SoundDatabase : public core::ScriptableDataTable<SoundData>, public virtual ISoundDatabase {};

MENAGERIE_TYPE(SoundDatabase, "framework::modules::sound::SoundDatabase", core::BaseScriptableDataTable,
               ISoundDatabase)

} // namespace framework::modules::sound
