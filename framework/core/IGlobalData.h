#pragma once

#include "framework/core/IData.h"

namespace framework::core {

// A record of the global store, shared by every profile.
class IGlobalData : public IData {};

MENAGERIE_INTERFACE(IGlobalData, "framework::core::IGlobalData", IData)

} // namespace framework::core
