#pragma once

#include "framework/core/BaseLoader.h"
#include "framework/core/IRemoteConfigManager.h"

namespace framework::core {

// The remote-configuration step. The client registers no remote-configuration service, so its
// body only writes its two log lines; the fetch time-out below is never started.
class RemoteConfigInitializer : public BaseLoader {
public:
    int32_t retry = 0;
    int32_t retryCount = 2;

    engine::Routine InitializeBody() override;
    // Waits 2 s; then asks the service again (up to `retryCount` times, each with a new time-out)
    // or gives up waiting.
    engine::Routine TimeOut(IRemoteConfigManager* remoteConfig);
    // The service has fetched: stop the time-out and stop waiting.
    void OnUpdated();

    bool IsWaitFetchConfig() const { return _isWaitFetchConfig; }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::RoutineHandle _routine;
    bool _isWaitFetchConfig = false;
};

MENAGERIE_TYPE(RemoteConfigInitializer, "framework::core::RemoteConfigInitializer", BaseLoader)

} // namespace framework::core
