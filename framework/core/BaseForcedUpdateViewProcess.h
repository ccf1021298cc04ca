#pragma once

#include "engine/core/Routine.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// Shows the forced-update dialog; the routine ends when the dialog is done.
class BaseForcedUpdateViewProcess : public VorlaneAsset {
public:
    virtual engine::Routine ShowDialog() = 0;
};

MENAGERIE_TYPE(BaseForcedUpdateViewProcess, "framework::core::BaseForcedUpdateViewProcess", VorlaneAsset)

} // namespace framework::core
