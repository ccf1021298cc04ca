/*
 * Collects log entries through a registered sink so that tests can count and search them.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Records every log entry while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<engine::LogEntry> Entries() const;
    bool Contains(const std::string& text) const;
    bool ContainsExact(const std::string& line) const;
    int Count(engine::LogLevel level) const;
    int CountContaining(const std::string& text) const;
    void Clear();

private:
    // Mutable so that the const queries can lock it.
    mutable std::mutex _mutex;
    std::vector<engine::LogEntry> _entries;
    // Handle from AddSink; the destructor needs it to remove the callback that captured this
    // object.
    int _sink;
};

} // namespace testing_support
