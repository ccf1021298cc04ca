#pragma once

#include "framework/core/ICloneable.h"

namespace framework::core {

// One object of settings of one kind, held by the manifest.
class IConfiguration : public virtual ICloneable {};

MENAGERIE_INTERFACE(IConfiguration, "framework::core::IConfiguration", ICloneable)

} // namespace framework::core
