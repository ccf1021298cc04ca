#pragma once

#include <memory>
#include <mutex>

#include "framework/core/BaseLoader.h"

namespace framework::core {

// A start-up step whose work runs on a worker thread; the main thread copies its progress every
// frame and completes the step once the worker has finished. A worker that throws is logged and
// the step stays running.
class BaseThreadLoader : public BaseLoader {
public:
    engine::Routine Initialize() override;
    // Runs on the main thread after the worker has finished; empty here.
    engine::Routine InitializeBody() override;
    void Reset() override;
    // The work, on the worker thread.
    virtual void ThreadUpdate() = 0;
    // The worker thread's run: the work, then progress 1 and the end flag.
    virtual void ThreadBody();

protected:
    // For the worker thread.
    void SafeSetProgress(float progress);
    void SafeUpdateProgress(float increase);
    float SafeGetProgress();

private:
    // Shared with the worker, which keeps it alive until it has written its last flag.
    struct WorkerState {
        std::mutex _lock;
        bool _threadEnd = false;
        std::mutex _lockProgress;
        float _threadSafeProgress = 0;
    };
    bool ThreadEnded() const;
    void CopyWorkerProgress();

    std::shared_ptr<WorkerState> _state = std::make_shared<WorkerState>();
};

MENAGERIE_TYPE(BaseThreadLoader, "framework::core::BaseThreadLoader", BaseLoader)

} // namespace framework::core
