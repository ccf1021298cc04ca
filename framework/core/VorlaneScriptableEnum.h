#pragma once

#include <string_view>

#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// An asset that stands for one value of an open enumeration: its asset name is the value.
// Two of them are equal only when they are the same asset (compare the pointers); against a text
// the name is compared exactly.
class VorlaneScriptableEnum : public VorlaneAsset {
public:
    friend bool operator==(const VorlaneScriptableEnum& value, std::string_view text) {
        return value.Name() == text;
    }
};

MENAGERIE_TYPE(VorlaneScriptableEnum, "framework::core::VorlaneScriptableEnum", VorlaneAsset)

} // namespace framework::core
