/*
 * Appends a copy of each event to a vector under a mutex, in the order the calls get the lock.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/services/AnalyticsSink.h"

namespace engine::services {

// Keeps every event in memory, for tests. Thread-safe.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        std::lock_guard lock(_mutex);
        _events.push_back({name, parameters});
    }
    // Returns a copy, since a reference would be read after the lock is released, while another
    // thread may still append.
    std::vector<Event> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
    }

private:
    // Mutable so that the const Events() can lock it.
    mutable std::mutex _mutex;
    std::vector<Event> _events;
};

} // namespace engine::services
