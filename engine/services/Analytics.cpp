/*
 * Keeps one process-wide sink behind a mutex and forwards events to it. LogEvent takes its own
 * shared reference through Sink, so the sink runs with the mutex released and stays alive even if
 * SetSink replaces it meanwhile.
 */
#include "engine/services/Analytics.h"

#include <exception>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsSink.h"

namespace engine::services {
namespace {
std::mutex g_mutex;
std::shared_ptr<AnalyticsSink> g_sink;
} // namespace

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

std::shared_ptr<AnalyticsSink> Analytics::Sink() {
    std::lock_guard lock(g_mutex);
    return g_sink;
}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::shared_ptr<AnalyticsSink> sink = Sink();
    if (!sink) {
        return;
    }
    try {
        sink->LogEvent(name, parameters);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

} // namespace engine::services
