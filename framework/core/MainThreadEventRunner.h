#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "framework/core/PersistentSingleton.h"

namespace framework::core {

// Runs actions queued from any thread on the main thread, once per frame in queue order.
//
// An action that throws is logged and dropped; the actions after it still run. Actions queued by
// an action while the queue runs (on the main thread) wait for the next frame.
class MainThreadEventRunner : public PersistentSingleton<MainThreadEventRunner> {
public:
    // Callable from any thread.
    void RunInMainThread(std::function<void()> action);
    // Empties the queue.
    void Reset();

    void Update() override;

private:
    std::vector<std::function<void()>> _methodRunInMainThreadList;
    // Held while the frame's actions run, so a thread that queues meanwhile waits for them; re-entrant
    // so an action may queue another from the main thread.
    std::recursive_mutex _lock;
};

MENAGERIE_TYPE(MainThreadEventRunner, "framework::core::MainThreadEventRunner", engine::Component)

} // namespace framework::core
