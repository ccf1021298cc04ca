/*
 * Declares the calls through which code logs without knowing which logger answers. The first
 * argument picks the overload: a LogType sets the type, while the first of two strings is the tag
 * and a lone string is the message.
 */
#pragma once

#include <exception>
#include <string_view>

#include "framework/core/LogType.h"

namespace framework::core {

// A switchable logger.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual bool LogEnabled() const = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual LogType FilterLogType() const = 0;
    virtual void SetFilterLogType(LogType filter) = 0;
    // True when every bit of logType is in the filter.
    virtual bool IsLogTypeAllow(LogType logType) const = 0;
    virtual void Log(LogType type, std::string_view obj) = 0;
    virtual void Log(LogType type, std::string_view logTag, std::string_view obj) = 0;
    virtual void Log(std::string_view logTag, std::string_view obj) = 0;
    virtual void Log(std::string_view obj) = 0;
    virtual void LogWarning(std::string_view logTag, std::string_view obj) = 0;
    virtual void LogWarning(std::string_view obj) = 0;
    virtual void LogError(std::string_view logTag, std::string_view obj) = 0;
    virtual void LogError(std::string_view obj) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace framework::core
