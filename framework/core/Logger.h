#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "framework/core/ILogger.h"

namespace framework::core {

// Static front of the ILogger service "default"; every call does nothing while none is registered.
class Logger {
public:
    // Registers the logger as the unique ILogger service; a logger already registered stays.
    static void EnableLogger(std::shared_ptr<ILogger> logger);
    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogException(const std::exception& exception);
};

} // namespace framework::core
