/*
 * Registers a callback with the engine's log for the object's lifetime and copies each entry it
 * receives into a vector, which the queries then scan. One mutex guards the vector on both sides,
 * so entries may arrive from another thread while a test reads.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    _sink = engine::Log::AddSink([this](const engine::LogEntry& e) {
        std::lock_guard lock(_mutex);
        _entries.push_back(e);
    });
}

LogCapture::~LogCapture() { engine::Log::RemoveSink(_sink); }

// Returns a copy, so the caller can walk it without the lock while logging goes on.
std::vector<engine::LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

// Takes no lock here: CountContaining locks the same non-recursive mutex.
bool LogCapture::Contains(const std::string& text) const { return CountContaining(text) > 0; }

bool LogCapture::ContainsExact(const std::string& line) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries) {
        if (e.message == line) {
            return true;
        }
    }
    return false;
}

int LogCapture::Count(engine::LogLevel level) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& e : _entries) {
        n += e.level == level;
    }
    return n;
}

int LogCapture::CountContaining(const std::string& text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& e : _entries) {
        n += e.message.find(text) != std::string::npos;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace testing_support
