#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/IAlarmClock.h"

namespace framework::core {

// Clocks by id. Shared between the alarm manager and its save record once the clocks are loaded.
using AlarmClockMap = engine::OrderedMap<std::string, std::shared_ptr<IAlarmClock>>;

} // namespace framework::core
