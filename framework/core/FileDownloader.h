#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/ImageLimits.h"
#include "framework/core/DownloadRequest.h"

namespace framework::core {

// Downloads one URL as a picture inside a timed routine, watching the transfer for stalls and retrying
// failed attempts. Successful requests may be kept in memory by URL for the rest of the app's run, so a
// picture is fetched and decoded once. Downloads go through engine::net::HttpClient::Current(); the
// platform's reachability is engine::net::Reachability::Current() when there is one.
class FileDownloader {
public:
    using CompletedCallback = std::function<void(std::shared_ptr<DownloadRequest>)>;
    using UpdateCallback = std::function<void(float)>;
    using RetryCallback = std::function<void(int)>;

    // The routine to run on a component of the caller's (nothing happens until it is started).
    // onCompleted gets the finished request, or none when the URL is empty, the device is offline or every
    // attempt failed; onUpdate gets the progress from 0 to 1; onRetry gets retryCount before each retry.
    // timeOut is how long, in seconds of unscaled time, the transfer may go without progress (a negative
    // value means 20); retryCount counts the attempts after the first; delay is waited (scaled time) before
    // the first attempt. Stopping the routine cancels its transfer.
    static engine::Routine Start(std::string url, CompletedCallback onCompleted = {},
                                 UpdateCallback onUpdate = {}, RetryCallback onRetry = {},
                                 float timeOut = 20.0f, bool allowCache = true, int retryCount = 3,
                                 float delay = 0.0f);

    // Pictures come from servers we do not control: anything larger is refused before it is decoded.
    static const engine::net::ImageLimits& Limits();

private:
    static bool IsOffline();
};

} // namespace framework::core
