#include "framework/core/FileDownloader.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/net/TextureDownload.h"

namespace framework::core {
namespace {

using engine::net::TextureDownload;

constexpr float kDefaultTimeOut = 20.0f;

struct DownloaderState {
    std::unordered_map<std::string, std::shared_ptr<DownloadRequest>> _requestCached;
    unsigned long long world = 0;
};

// The request cache belongs to the running App: a new App starts with none.
DownloaderState& State() {
    static DownloaderState* state = new DownloaderState();
    if (auto* runtime = engine::Runtime::TryGet(); runtime && state->world != runtime->Generation()) {
        *state = DownloaderState();
        state->world = runtime->Generation();
    }
    return *state;
}

// Ends each attempt: a transfer given up on (stalled, or its routine stopped) is cancelled at once, instead
// of keeping a connection open that nobody will read until the server gives up.
struct CancelOnExit {
    std::shared_ptr<TextureDownload> download;
    ~CancelOnExit() {
        if (download && !download->IsDone()) {
            download->Cancel();
        }
    }
};

} // namespace

const engine::net::ImageLimits& FileDownloader::Limits() {
    static const engine::net::ImageLimits limits;
    return limits;
}

bool FileDownloader::IsOffline() {
    auto* reachability = engine::net::Reachability::Current();
    return reachability && reachability->Status() == engine::net::ReachabilityStatus::Offline;
}

engine::Routine FileDownloader::Start(std::string url, CompletedCallback onCompleted, UpdateCallback onUpdate,
                                      RetryCallback onRetry, float timeOut, bool allowCache, int retryCount,
                                      float delay) {
    if (url.empty() || IsOffline()) {
        if (onCompleted) {
            onCompleted(nullptr);
        }
        co_return;
    }
    if (timeOut < 0) {
        timeOut = kDefaultTimeOut;
    }
    if (delay > 0) {
        co_await engine::WaitForSeconds(delay);
    }
    int retried = 0;
    while (true) {
        auto cached = State()._requestCached.find(url);
        if (cached != State()._requestCached.end()) {
            std::shared_ptr<DownloadRequest> request = cached->second;
            if (onUpdate) {
                onUpdate(1.0f);
            }
            if (onCompleted) {
                onCompleted(request);
            }
            co_return;
        }

        auto* client = engine::net::HttpClient::Current();
        if (!client) {
            engine::Log::Error("[File Downloader] - No HTTP client to download " + url);
            if (onCompleted) {
                onCompleted(nullptr);
            }
            co_return;
        }
        CancelOnExit attempt{TextureDownload::Start(*client, url, Limits())};
        std::shared_ptr<TextureDownload> download = attempt.download;

        // Progress is watched in bytes as well as in the fraction: a body of unknown length reports a
        // fraction of 0 all along, yet it is moving. The stall counts unscaled time, so a paused or slowed
        // game neither hides a dead transfer nor gives up on a live one early.
        float stallTimer = 0;
        double lastProgress = 0;
        std::int64_t lastBytes = 0;
        bool stalled = false;
        while (!download->IsDone()) {
            double progress = download->Progress();
            std::int64_t bytes = download->BytesReceived();
            bool fractionMoved = !std::isnan(progress) && progress != lastProgress;
            if (!fractionMoved && bytes == lastBytes) {
                stallTimer += engine::Time::UnscaledDeltaTime();
                if (stallTimer >= timeOut) {
                    stalled = true;
                    break;
                }
            } else {
                stallTimer = 0;
                lastBytes = bytes;
                if (fractionMoved) {
                    lastProgress = progress;
                    if (onUpdate) {
                        onUpdate(static_cast<float>(progress));
                    }
                }
            }
            co_await engine::NextFrame();
        }

        bool failed = stalled;
        if (download->Result() != engine::net::DownloadResult::Success) {
            engine::Log::Error(std::string("Request Result : ") + engine::net::ToString(download->Result()));
            engine::Log::Error("Message : " + download->Error());
            failed = true;
        }
        if (!failed) {
            auto request = std::make_shared<DownloadRequest>(*download);
            if (allowCache) {
                State()._requestCached[url] = request;
            }
            if (onCompleted) {
                onCompleted(request);
            }
            co_return;
        }

        if (retried < retryCount) {
            ++retried;
            if (onRetry) {
                onRetry(retryCount);
            }
            continue;
        }
        engine::Log::Error("[File Downloader] - Failed to download " + url);
        if (onCompleted) {
            onCompleted(nullptr);
        }
        co_return;
    }
}

} // namespace framework::core
