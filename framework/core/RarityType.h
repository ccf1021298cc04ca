#pragma once

#include "framework/core/VorlaneScriptableEnum.h"

namespace framework::core {

// A rarity; its value is its asset name.
class RarityType : public VorlaneScriptableEnum {};

MENAGERIE_TYPE(RarityType, "framework::core::RarityType", VorlaneScriptableEnum)

} // namespace framework::core
