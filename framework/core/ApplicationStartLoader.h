#pragma once

#include "framework/core/BaseLoader.h"

namespace framework::core {

// The base of most application start-up steps; the container treats it like any BaseLoader.
class ApplicationStartLoader : public BaseLoader {};

MENAGERIE_TYPE(ApplicationStartLoader, "framework::core::ApplicationStartLoader", BaseLoader)

} // namespace framework::core
