#pragma once

#include "framework/core/VorlaneScriptableEnum.h"

namespace framework::core {

// An item tag; its value is its asset name.
class Tag : public VorlaneScriptableEnum {};

MENAGERIE_TYPE(Tag, "framework::core::Tag", VorlaneScriptableEnum)

} // namespace framework::core
