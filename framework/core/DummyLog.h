/*
 * Stands in where an ILogger is needed but no output is wanted. It remembers the enabled flag and
 * the filter type so that both read back as they were set, yet neither changes anything, because
 * the log calls drop their arguments.
 */
#pragma once

#include "framework/core/ILogger.h"

namespace framework::core {

// A logger that writes nothing.
class DummyLog : public ILogger {
public:
    bool LogEnabled() const override { return _logEnabled; }
    void SetLogEnabled(bool enabled) override { _logEnabled = enabled; }
    LogType FilterLogType() const override { return _filterLogType; }
    void SetFilterLogType(LogType filter) override { _filterLogType = filter; }
    // True whatever the flag and the filter hold, so the answer says nothing about the current
    // settings.
    bool IsLogTypeAllow(LogType) const override { return true; }
    void Log(LogType, std::string_view) override {}
    void Log(LogType, std::string_view, std::string_view) override {}
    void Log(std::string_view, std::string_view) override {}
    void Log(std::string_view) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view, std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogException(const std::exception&) override {}

private:
    bool _logEnabled = false;
    LogType _filterLogType = LogType::Log;
};

} // namespace framework::core
