/*
 * Collects actions from other threads in a list under a lock and runs them in Update, each inside
 * its own try block.
 */
#include "framework/core/MainThreadEventRunner.h"

#include <exception>

#include "engine/core/Log.h"

namespace framework::core {

void MainThreadEventRunner::RunInMainThread(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(_lock);
    _methodRunInMainThreadList.push_back(std::move(action));
}

void MainThreadEventRunner::Reset() {
    // Locked too: another thread may be queueing at the same moment.
    std::lock_guard lock(_lock);
    _methodRunInMainThreadList.clear();
}

void MainThreadEventRunner::Update() {
    std::lock_guard lock(_lock);
    if (_methodRunInMainThreadList.empty()) {
        return;
    }
    std::vector<std::function<void()>> actions;
    // The swap leaves the member list empty, so an action that queues another one appends there
    // and cannot invalidate the loop over the local list.
    actions.swap(_methodRunInMainThreadList);
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        } catch (...) {
            engine::Log::Exception("unknown exception in a main-thread action");
        }
    }
}

} // namespace framework::core
