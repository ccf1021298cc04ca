#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/net/DownloadedImage.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/ImageLimits.h"

namespace engine::net {

class HttpClient;

enum class DownloadResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

const char* ToString(DownloadResult result);

// A GET whose body is decoded into an image. Callers watch the byte progress for stalls and Cancel() when
// they give up; besides, the whole download fails with a time-out after totalTimeoutSeconds (of the app's
// unscaled clock), so a body that trickles in never holds it for ever. The body is capped at the limits'
// byte count while it arrives.
class TextureDownload {
public:
    static constexpr double DefaultTotalTimeoutSeconds = 60.0;

    static std::shared_ptr<TextureDownload> Start(HttpClient& client, std::string url,
                                                  ImageLimits limits = {},
                                                  double totalTimeoutSeconds = DefaultTotalTimeoutSeconds);

    bool IsDone() const { return _result != DownloadResult::InProgress; }
    DownloadResult Result() const { return _result; }
    // Why it failed; empty on success.
    const std::string& Error() const { return _error; }
    // The decoded image on success.
    std::shared_ptr<DownloadedImage> Image() const { return _image; }
    int StatusCode() const { return _statusCode; }
    const std::string& Url() const { return _url; }

    std::int64_t BytesReceived() const;
    // -1 while the length is unknown.
    std::int64_t BytesExpected() const;
    // 0 to 1: received over announced bytes, 0 while the length is unknown, 1 once done.
    double Progress() const;

    void Cancel();
    // Completes when the download is done, successful or not.
    engine::Task<void> Wait() const { return _finished.GetTask(); }

private:
    TextureDownload() = default;
    static engine::Task<void> Run(std::shared_ptr<TextureDownload> self);
    void Finish(const HttpResponse& response);

    std::string _url;
    ImageLimits _limits;
    std::shared_ptr<HttpTransfer> _transfer;
    DownloadResult _result = DownloadResult::InProgress;
    std::string _error;
    std::shared_ptr<DownloadedImage> _image;
    int _statusCode = 0;
    std::int64_t _finalBytes = 0;
    engine::TaskSource<void> _finished;
};

} // namespace engine::net
