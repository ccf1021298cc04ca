/*
 * The start step finishes at once; the rest is a retry chain in which each TimeOut either starts
 * its successor or gives up. OnUpdated ends the chain from outside by stopping the routine held in
 * _routine.
 */
#include "framework/core/RemoteConfigInitializer.h"

#include "engine/core/Log.h"

namespace framework::core {

engine::Routine RemoteConfigInitializer::InitializeBody() {
    engine::Log::Info("RemoteConfigInitializer - Start");
    engine::Log::Info("RemoteConfigInitializer - End");
    co_return;
}

engine::Routine RemoteConfigInitializer::TimeOut(IRemoteConfigManager* remoteConfig) {
    co_await engine::WaitForSeconds(2);
    // With retry 0 and retryCount 2, updates are forced after about 2 s and 4 s, and the wait is
    // given up after about 6 s.
    if (remoteConfig && retry < retryCount) {
        ++retry;
        // Dropping the earlier subscription first keeps repeated tries from stacking up handlers.
        remoteConfig->UpdateCompleted().Unsubscribe(this, &RemoteConfigInitializer::OnUpdated);
        remoteConfig->UpdateCompleted().Subscribe(this, &RemoteConfigInitializer::OnUpdated);
        remoteConfig->ForceUpdate();
        _routine = RunRoutine(TimeOut(remoteConfig));
        co_return;
    }
    // The routine held in _routine is this one: ending here is its stop.
    _routine = {};
    _isWaitFetchConfig = false;
}

void RemoteConfigInitializer::OnUpdated() {
    if (_routine) {
        StopRoutine(_routine);
    }
    _routine = {};
    _isWaitFetchConfig = false;
}

void RemoteConfigInitializer::Reflect(engine::Visitor& visitor) {
    BaseLoader::Reflect(visitor);
    visitor.Field("retry", retry);
    visitor.Field("retryCount", retryCount);
}

} // namespace framework::core
