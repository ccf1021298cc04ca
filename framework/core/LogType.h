#pragma once

namespace framework::core {

// Log kinds as filter bits; Log (0) passes every filter. A filter may hold several bits.
enum class LogType : int { Log = 0, Warning = 1, Error = 2, Exception = 4 };

constexpr LogType operator|(LogType a, LogType b) {
    return static_cast<LogType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LogType operator&(LogType a, LogType b) {
    return static_cast<LogType>(static_cast<int>(a) & static_cast<int>(b));
}

} // namespace framework::core
