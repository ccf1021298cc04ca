#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
    std::function<void()> action;
    std::function<void()> dropped;
};
std::mutex g_mutex;
std::vector<Entry> g_queue;
} // namespace

void MainThread::Post(std::function<void()> action, std::function<void()> dropped) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back({std::move(action), std::move(dropped)});
}

void MainThread::Drain() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& entry : batch) {
        // One failing action must not drop the ones after it.
        try {
            entry.action();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a main-thread action");
        }
    }
}

void MainThread::Clear() {
    // A dropped action may queue another (a cancelled task tells its awaiter); a bound keeps a loop from
    // hanging.
    for (int round = 0; round < 1000; ++round) {
        std::vector<Entry> batch;
        {
            std::lock_guard lock(g_mutex);
            batch.swap(g_queue);
        }
        if (batch.empty()) {
            return;
        }
        for (auto& entry : batch) {
            if (!entry.dropped) {
                continue;
            }
            try {
                entry.dropped();
            } catch (const std::exception& e) {
                Log::Exception(e);
            } catch (...) {
                Log::Exception("unknown exception in a dropped main-thread action");
            }
        }
    }
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace engine
