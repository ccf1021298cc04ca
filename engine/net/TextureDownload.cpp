/*
 * Fetches a picture over HTTP, decodes it and settles on one final result. Start fills a shared
 * TextureDownload, starts the transfer and launches Run, a coroutine that awaits the response and
 * hands it to Finish. While _transfer is set, the byte counts come from it; afterwards they come
 * from _finalBytes. A _result other than InProgress makes IsDone true, and _finished then wakes
 * the waiters.
 */
#include "engine/net/TextureDownload.h"

#include "engine/net/HttpClient.h"
#include "engine/net/ImageCodec.h"

namespace engine::net {

const char* ToString(DownloadResult result) {
    switch (result) {
    case DownloadResult::InProgress:
        return "InProgress";
    case DownloadResult::Success:
        return "Success";
    case DownloadResult::ConnectionError:
        return "ConnectionError";
    case DownloadResult::ProtocolError:
        return "ProtocolError";
    case DownloadResult::DataProcessingError:
        return "DataProcessingError";
    }
    return "?";
}

std::shared_ptr<TextureDownload> TextureDownload::Start(HttpClient& client, std::string url,
                                                        ImageLimits limits, double totalTimeoutSeconds) {
    std::shared_ptr<TextureDownload> download(new TextureDownload());
    // Copied here because the parameter is moved into the request below.
    download->_url = url;
    download->_limits = limits;
    HttpRequest request;
    request.method = "GET";
    request.url = std::move(url);
    // Not the client's time-out for replies: a large picture on a slow line may take longer.
    request.timeoutSeconds = totalTimeoutSeconds;
    // Caps the encoded body; Decode later gets the same limits for the picture's dimensions.
    request.maxResponseBytes = limits.maxBytes;
    download->_transfer = client.Start(std::move(request));
    Run(download); // runs on by itself; its frame keeps the download alive until it ends
    return download;
}

Task<void> TextureDownload::Run(std::shared_ptr<TextureDownload> self) {
    // Cancelled on its way (the app ends first), the download still ends, so whoever waits for it lets go.
    struct EndOnExit {
        TextureDownload& download;
        ~EndOnExit() {
            // On the normal path Finish has already set a result, so this acts only when the
            // coroutine is left early and _finished is not completed twice.
            if (!download.IsDone()) {
                download._result = DownloadResult::ConnectionError;
                download._error = "Download cancelled";
                download._transfer.reset();
                download._finished.SetResult();
            }
        }
    } endOnExit{*self};
    // The awaited task is a named local: g++ 12 can destroy a temporary awaited in place twice.
    Task<HttpResponse> wait = self->_transfer->Wait();
    HttpResponse response = co_await wait;
    self->Finish(response);
}

void TextureDownload::Finish(const HttpResponse& response) {
    // Has to be read before _transfer is released below, since both byte getters fall back on it.
    _finalBytes = _transfer->BytesReceived();
    _statusCode = response.statusCode;
    if (!response.HasAnswer()) {
        // An oversized body counts as bad data, not as a lost connection.
        _result = response.error == HttpError::TooLarge ? DownloadResult::DataProcessingError
                                                        : DownloadResult::ConnectionError;
        _error = response.errorMessage;
    } else if (!response.IsSuccessStatus()) {
        _result = DownloadResult::ProtocolError;
        // Gives "HTTP 404 Not Found", or just "HTTP 404" when the server sent no status text.
        _error = "HTTP " + std::to_string(response.statusCode) +
                 (response.statusText.empty() ? "" : " " + response.statusText);
    } else {
        std::string error;
        _image = ImageCodec::Decode(response.body, _limits, &error);
        _result = _image ? DownloadResult::Success : DownloadResult::DataProcessingError;
        _error = _image ? "" : error;
    }
    _transfer.reset();
    // Comes last, so that a waiter resumed from here finds the result, error and image in place.
    _finished.SetResult();
}

std::int64_t TextureDownload::BytesReceived() const {
    return _transfer ? _transfer->BytesReceived() : _finalBytes;
}

std::int64_t TextureDownload::BytesExpected() const {
    return _transfer ? _transfer->BytesExpected() : _finalBytes;
}

double TextureDownload::Progress() const {
    if (IsDone()) {
        return 1.0;
    }
    std::int64_t expected = BytesExpected();
    // Catches the unknown length (-1) and also an announced length of 0, which must not become a
    // divisor.
    if (expected <= 0) {
        return 0.0;
    }
    // 300 of 1200 bytes give 0.25; the result is held at 1.0 if more arrives than was announced.
    double progress = static_cast<double>(BytesReceived()) / static_cast<double>(expected);
    return progress > 1.0 ? 1.0 : progress;
}

// Sets no result itself: that is left to Run once the transfer ends. After the end _transfer is
// null and the call does nothing.
void TextureDownload::Cancel() {
    if (_transfer) {
        _transfer->Cancel();
    }
}

} // namespace engine::net
