#pragma once

#include <fstream>
#include <mutex>
#include <string>

#include "engine/services/AnalyticsSink.h"

namespace engine::services {

// Appends one JSON object per event to <folder>/<fileName> (the folder is made when missing):
// {"time": "2024-05-01T12:00:00.123Z", "event": "round_end",
//  "parameters": [{"name": "round_number", "type": "int", "value": 3}, ...]}
// Types are "text", "int" (64-bit) and "double". Each line is flushed as it is written, so a crash
// loses nothing already logged. A folder or file that cannot be written is reported once; the events
// are then dropped. Thread-safe.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(std::string folder, std::string fileName = "analytics.jsonl");
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    const std::string& FilePath() const { return _path; }

private:
    bool Open();

    std::mutex _mutex;
    std::string _folder;
    std::string _path;
    std::ofstream _out;
    bool _failed = false;
};

} // namespace engine::services
