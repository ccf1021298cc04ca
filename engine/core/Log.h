#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The process-wide log. Thread-safe: worker threads may write to it.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Sinks receive every entry; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static void SetStderrEnabled(bool enabled);
    // Also appends every entry to the file; an empty path stops it.
    static bool SetFile(const std::string& path);

    static const char* LevelName(LogLevel level);
};

} // namespace engine
