/*
 * Runs a step's work on a worker thread while the main-thread routine polls it once a frame. The
 * two meet only in the shared state, where one lock guards the end flag and another the progress.
 */
#include "framework/core/BaseThreadLoader.h"

#include "framework/core/ThreadHelper.h"

namespace framework::core {

engine::Routine BaseThreadLoader::Initialize() {
    {
        std::lock_guard lock(_state->_lock);
        // Cleared before the worker starts, so a flag left from an earlier run can't end the wait
        // at once.
        _state->_threadEnd = false;
        std::shared_ptr<WorkerState> keep = _state;
        ThreadHelper::Run([this, keep] { ThreadBody(); });
    }
    CopyWorkerProgress();
    co_await engine::NextFrame();
    while (!ThreadEnded()) {
        CopyWorkerProgress();
        co_await engine::NextFrame();
    }
    // The worker has written its end flag by now, so the body can use its results.
    co_await InitializeBody();
    _currentProgress = 1;
    Finish();
}

engine::Routine BaseThreadLoader::InitializeBody() {
    co_return;
}

void BaseThreadLoader::Reset() {
    BaseLoader::Reset();
    {
        std::lock_guard lock(_state->_lock);
        _state->_threadEnd = false;
    }
    std::lock_guard lock(_state->_lockProgress);
    _state->_threadSafeProgress = 0;
}

void BaseThreadLoader::ThreadBody() {
    std::shared_ptr<WorkerState> state = _state; // this step is not touched after the work
    ThreadUpdate();
    {
        std::lock_guard lock(state->_lockProgress);
        // Progress is written before the end flag, so whoever sees the flag set finds progress at
        // 1.
        state->_threadSafeProgress = 1;
    }
    std::lock_guard lock(state->_lock);
    state->_threadEnd = true;
}

void BaseThreadLoader::SafeSetProgress(float progress) {
    std::lock_guard lock(_state->_lockProgress);
    _state->_threadSafeProgress = progress;
}

void BaseThreadLoader::SafeUpdateProgress(float increase) {
    std::lock_guard lock(_state->_lockProgress);
    // The sum isn't capped here: 0.9 plus 0.3 is stored as 1.2, and SetProgress limits the main
    // thread's copy to 1.
    _state->_threadSafeProgress += increase;
}

float BaseThreadLoader::SafeGetProgress() {
    std::lock_guard lock(_state->_lockProgress);
    return _state->_threadSafeProgress;
}

bool BaseThreadLoader::ThreadEnded() const {
    std::lock_guard lock(_state->_lock);
    return _state->_threadEnd;
}

void BaseThreadLoader::CopyWorkerProgress() {
    std::lock_guard lock(_state->_lockProgress);
    SetProgress(_state->_threadSafeProgress);
}

} // namespace framework::core
