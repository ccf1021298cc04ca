#pragma once

#include "framework/core/IGameDataTable.h"
#include "framework/modules/sound/SoundData.h"

namespace framework::modules::sound {

// The sound table: records by sound id.
class ISoundDatabase : public virtual core::IGameDataTable<SoundData> {};

MENAGERIE_INTERFACE(ISoundDatabase, "framework::modules::sound::ISoundDatabase")

} // namespace framework::modules::sound
