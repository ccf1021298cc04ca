#pragma once

#include "framework/core/ILogger.h"

namespace framework::core {

// Writes to the engine log once enabled; the filter starts with warnings, errors and exceptions.
// A tagged message reads "[tag] - message".
class SimpleLog : public ILogger {
public:
    bool LogEnabled() const override { return _logEnabled; }
    void SetLogEnabled(bool enabled) override { _logEnabled = enabled; }
    LogType FilterLogType() const override { return _filterLogType; }
    void SetFilterLogType(LogType filter) override { _filterLogType = filter; }
    bool IsLogTypeAllow(LogType logType) const override;
    // Log goes out as info, Warning as a warning, Error as an error; any other type writes nothing
    // (exceptions go through LogException).
    void Log(LogType type, std::string_view obj) override;
    void Log(LogType type, std::string_view logTag, std::string_view obj) override;
    // Not filtered.
    void Log(std::string_view logTag, std::string_view obj) override;
    void Log(std::string_view obj) override;
    void LogWarning(std::string_view logTag, std::string_view obj) override;
    void LogWarning(std::string_view obj) override;
    void LogError(std::string_view logTag, std::string_view obj) override;
    void LogError(std::string_view obj) override;
    void LogException(const std::exception& exception) override;

private:
    bool HasBit(LogType bit) const { return (_filterLogType & bit) == bit; }

    bool _logEnabled = false;
    LogType _filterLogType = LogType::Warning | LogType::Error | LogType::Exception;
};

} // namespace framework::core
