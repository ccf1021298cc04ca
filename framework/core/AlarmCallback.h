#pragma once

#include <functional>
#include <memory>

#include "framework/core/IAlarmClock.h"

namespace framework::core {

// Receives the clock that went off.
using AlarmCallback = std::function<void(std::shared_ptr<IAlarmClock>)>;

} // namespace framework::core
