#pragma once

#include "framework/core/IData.h"

namespace framework::core {

// A record of one player profile, saved whole in its own file named after the record's type.
class IProfileData : public IData {};

MENAGERIE_INTERFACE(IProfileData, "framework::core::IProfileData", IData)

} // namespace framework::core
