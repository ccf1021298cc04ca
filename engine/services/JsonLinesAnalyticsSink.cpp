/*
 * Turns each analytics event into one line of JSON and appends it to a file that is opened on the
 * first event. The line is built before the mutex is taken, so the lock covers just the opening
 * and the writing, and lines from different threads may land slightly out of time order. Once
 * opening or writing fails, _failed stays set and later events are dropped.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    // The remainder is the fraction of the second: 1714564800007 % 1000 is 7, which %03d below
    // prints as .007Z.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[40];
    std::snprintf(out, sizeof out, "%s.%03dZ", buffer, static_cast<int>(ms));
    return out;
}

nlohmann::json Parameter(const AnalyticsParameter& p) {
    nlohmann::json j;
    j["name"] = p.name;
    if (auto* s = std::get_if<std::string>(&p.value)) {
        j["type"] = "text";
        j["value"] = *s;
    } else if (auto* i = std::get_if<int64_t>(&p.value)) {
        j["type"] = "int";
        j["value"] = *i;
    } else {
        j["type"] = "double";
        j["value"] = std::get<double>(p.value); // NaN and infinities are written as null
    }
    return j;
}

} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string folder, std::string fileName)
    : _folder(std::move(folder)), _path(_folder + "/" + fileName) {}

// Call with _mutex held, as this reads and changes _out and _failed.
bool JsonLinesAnalyticsSink::Open() {
    if (_out.is_open()) {
        return true;
    }
    if (_failed) {
        return false;
    }
    std::error_code ec;
    // The error-code overload does not throw when the folder cannot be made; the failed open below
    // then reports it.
    std::filesystem::create_directories(_folder, ec);
    _out.open(_path, std::ios::binary | std::ios::app);
    if (!_out) {
        _failed = true;
        Log::Warning("Cannot write analytics events to " + _path);
        return false;
    }
    return true;
}

void JsonLinesAnalyticsSink::LogEvent(const std::string& name,
                                      const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json line;
    line["time"] = UtcNow();
    line["event"] = name;
    line["parameters"] = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters) {
        line["parameters"].push_back(Parameter(p));
    }
    // Replace rather than throw on text that is not UTF-8.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(_mutex);
    if (!Open()) {
        return;
    }
    _out << text << '\n';
    _out.flush();
    if (!_out) {
        Log::Warning("Writing analytics events to " + _path + " failed");
        // Closing makes is_open() false, so the next Open() reaches the _failed check instead of
        // returning true.
        _out.close();
        _failed = true;
    }
}

} // namespace engine::services
