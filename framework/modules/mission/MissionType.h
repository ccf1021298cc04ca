#pragma once

#include "framework/core/VorlaneScriptableEnum.h"

namespace framework::modules::mission {

// A kind of mission, named by its asset name.
class MissionType : public core::VorlaneScriptableEnum {};

MENAGERIE_TYPE(MissionType, "framework::modules::mission::MissionType", core::VorlaneScriptableEnum)

} // namespace framework::modules::mission
