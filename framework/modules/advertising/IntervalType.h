#pragma once

namespace framework::modules::advertising {

// How a placement thins its triggers: by chance, or every n-th time.
enum class IntervalType { Percentage = 0, Frequency = 1 };

} // namespace framework::modules::advertising
