#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include "engine/net/HttpClient.h"

namespace engine::net {

HttpTransfer::HttpTransfer(HttpClient* client, HttpRequest request)
    : _client(client), _request(std::move(request)) {}

HttpTransfer::~HttpTransfer() {
    if (_easy) {
        curl_easy_cleanup(_easy);
    }
    if (_headers) {
        curl_slist_free_all(_headers);
    }
}

std::int64_t HttpTransfer::BytesExpected() const {
    if (!_easy) {
        return -1;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) {
        return -1;
    }
    return length;
}

void HttpTransfer::Cancel() {
    if (_done || _finished) {
        return;
    }
    if (_client) {
        _client->Abort(*this, HttpError::Cancelled, "Request cancelled");
    } else {
        _finished = true;
        _failure = HttpError::Cancelled;
        _failureMessage = "Request cancelled";
    }
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    std::size_t bytes = size * count;
    std::size_t cap = transfer->_maxBytes;
    if (cap > 0) {
        std::int64_t announced = transfer->BytesExpected();
        if (transfer->_body.size() + bytes > cap ||
            (announced >= 0 && static_cast<std::size_t>(announced) > cap)) {
            transfer->_tooLarge = true;
            return 0; // aborts the transfer
        }
    }
    transfer->_body.append(data, bytes);
    transfer->_received += static_cast<std::int64_t>(bytes);
    return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    transfer->_answerSeen = true;
    // Each status line (redirects, interim answers) replaces the last: "HTTP/1.1 404 Not Found".
    if (line.substr(0, 5) == "HTTP/") {
        std::size_t first = line.find(' ');
        std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        std::string_view reason =
            second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ')) {
            reason.remove_suffix(1);
        }
        transfer->_statusText = std::string(reason);
    }
    return bytes;
}

int HttpTransfer::OnConnected(void* self, char*, char*, int, int) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    transfer->_connected = true;
    // libcurl sends a request again, unasked, when a kept-alive connection it reused closed before any
    // answer. Whether the server acted on the first copy is unknown, so a request that may change state
    // (anything but GET and HEAD) goes once and fails instead; a redirect (an answer came) is followed.
    const std::string& method = transfer->_request.method;
    bool idempotent = method == "GET" || method == "HEAD";
    if (transfer->_attempts > 0 && !transfer->_answerSeen && !idempotent) {
        transfer->_resendRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    ++transfer->_attempts;
    transfer->_answerSeen = false;
    return CURL_PREREQFUNC_OK;
}

} // namespace engine::net
