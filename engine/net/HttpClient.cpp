/*
 * Runs HTTP transfers on one libcurl multi handle, driven by the app's transfer phase. Start sets
 * a transfer up and lists it; Poll moves the data, marks what has ended or timed out, and
 * completes it. _finished means that the outcome is settled, while _done is set later, when
 * Complete has filled the response and is about to hand it to the waiters. Between the two a
 * transfer stays in _transfers, even one that failed during its setup.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/App.h"
#include "engine/core/Runtime.h"

namespace engine::net {
namespace {

// The client constructed last. Destroying an older client leaves it alone, and destroying this one
// sets it to null without going back to an earlier one.
HttpClient* g_current = nullptr;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long long FrameNow() {
    Runtime* rt = Runtime::TryGet();
    return rt ? rt->frameCount : 0;
}

double ClockNow() {
    Runtime* rt = Runtime::TryGet();
    return rt ? rt->unscaledTime : 0.0;
}

// Reason phrases for answers whose status line carries none (HTTP/2).
const char* StandardReason(long code) {
    switch (code) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        return "";
    }
}

std::string FormatSeconds(double seconds) {
    double rounded = std::round(seconds * 1000.0) / 1000.0;
    std::string text = std::to_string(rounded);
    // std::to_string writes six decimals, so zeros are cut from the end and then a bare point:
    // 2.500000 becomes 2.5, and 30.000000 becomes 30. The point stops the search, which keeps the
    // zero of 30.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

HttpClient::HttpClient(App& app, HttpSettings settings) : _app(&app), _settings(settings) {
    InitCurlOnce();
    _multi = curl_multi_init();
    _phaseHandler = _app->AddPhaseHandler(TickPhase::Transfers, [this] { Poll(); });
    g_current = this;
}

HttpClient::~HttpClient() {
    // The handler captured this, so it has to go before the members that Poll uses are torn down.
    _app->RemovePhaseHandler(_phaseHandler);
    // Waiters are told their transfer was cancelled; they resume in a later transfer phase if the app lives
    // on.
    auto transfers = std::move(_transfers);
    _transfers.clear();
    for (auto& transfer : transfers) {
        // libcurl wants easy handles removed from the multi handle before curl_multi_cleanup.
        if (transfer->_inMulti) {
            curl_multi_remove_handle(_multi, transfer->_easy);
            transfer->_inMulti = false;
        }
        // A transfer that had finished but was not yet handed out keeps its own outcome instead of
        // being reported as cancelled.
        if (!transfer->_finished) {
            transfer->_finished = true;
            transfer->_failure = HttpError::Cancelled;
            transfer->_failureMessage = "Request cancelled";
        }
        // Others may still hold the transfer after the client is gone, so its pointer back is cut.
        transfer->_client = nullptr;
        Complete(*transfer);
    }
    curl_multi_cleanup(_multi);
    if (g_current == this) {
        g_current = nullptr;
    }
}

HttpClient* HttpClient::Current() {
    return g_current;
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(this, std::move(request)));
    transfer->_startFrame = FrameNow();
    transfer->_startTime = ClockNow();
    // Listed before Configure so that a setup failure is not lost: the caller still gets a
    // transfer, and a later Poll completes it with the error.
    _transfers.push_back(transfer);
    Configure(*transfer);
    return transfer;
}

void HttpClient::Configure(HttpTransfer& t) {
    const HttpRequest& request = t._request;
    t._maxBytes = request.maxResponseBytes > 0 ? request.maxResponseBytes : _settings.maxResponseBytes;
    auto fail = [&](std::string message) {
        t._finished = true;
        t._failure = HttpError::InvalidRequest;
        t._failureMessage = std::move(message);
    };
    t._easy = curl_easy_init();
    if (!t._easy) {
        fail("Cannot create an HTTP transfer");
        return;
    }
    CURL* easy = t._easy;
    // Lets Poll get from a curl message back to its transfer. It is a raw pointer, so the transfer
    // must stay alive while curl knows the handle; the shared pointer in _transfers sees to that.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t._errorText);
    // Keeps libcurl from using signals, which do not go well with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: a server-sent URL must not reach files or other protocols.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, _settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    // libcurl calls this once the connection is set up, just before the request is sent.
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::OnConnected);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &t);
    if (curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) != CURLE_OK) {
        fail("Invalid URL: " + request.url);
        return;
    }

    const std::string& method = request.method;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // POST semantics carry the body (and Content-Length, 0 for an empty one); other verbs rename it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer without copying the body, so it must lead into the request
        // stored in the transfer. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        if (method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
    }
    for (const auto& [name, value] : request.headers) {
        std::string line = name + ": " + value;
        curl_slist* next = curl_slist_append(t._headers, line.c_str());
        if (!next) {
            fail("Cannot set the header " + name);
            return;
        }
        // A failed append returns null and leaves the old list intact, so the member is replaced
        // only on success and the earlier lines are not leaked.
        t._headers = next;
    }
    if (t._headers) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t._headers);
    }
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        fail("Cannot start the transfer of " + request.url);
        return;
    }
    t._inMulti = true;
}

void HttpClient::Abort(HttpTransfer& t, HttpError error, std::string message) {
    // The first outcome wins: a cancel or timeout that comes after the end changes nothing.
    if (t._finished) {
        return;
    }
    Detach(t);
    t._finished = true;
    t._failure = error;
    t._failureMessage = std::move(message);
}

void HttpClient::Detach(HttpTransfer& t) {
    if (t._inMulti) {
        curl_multi_remove_handle(_multi, t._easy);
        t._inMulti = false;
    }
}

void HttpClient::CancelAll() {
    // Works on a copy, so the loop stays valid and the transfers stay alive whatever Cancel does
    // to the list.
    auto transfers = _transfers;
    for (auto& transfer : transfers) {
        transfer->Cancel();
    }
}

bool HttpClient::WaitForActivity(double maxSeconds) {
    // Transfers that are finished but not yet handed out do not count, as they have no network
    // activity to wait for.
    bool inFlight = std::any_of(_transfers.begin(), _transfers.end(), [](auto& t) { return t->_inMulti; });
    if (!inFlight) {
        return false;
    }
    // Negative waits become 0 and fractions of a millisecond are dropped, so 0.0166 s waits up to
    // 16 ms.
    int ms = static_cast<int>(std::max(0.0, maxSeconds) * 1000.0);
    curl_multi_poll(_multi, nullptr, 0, ms, nullptr);
    return true;
}

void HttpClient::Poll() {
    if (_transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(_multi, &running);
    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &pending)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        HttpTransfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) {
            // The result is read before Detach because removing the handle invalidates the
            // message.
            t->_curlResult = message->data.result;
            Detach(*t);
            t->_finished = true;
        }
    }

    // Timeouts come after the messages, so a transfer that ended in this very poll keeps its
    // result even if its time is up.
    double now = ClockNow();
    for (auto& t : _transfers) {
        if (t->_finished) {
            continue;
        }
        double elapsed = now - t->_startTime;
        // A value in the request replaces the setting even when it is 0, and 0 means no limit: a
        // request with 0 under a setting of 30 never times out as a whole.
        double total = t->_request.timeoutSeconds.value_or(_settings.timeoutSeconds);
        double connect = t->_request.connectTimeoutSeconds.value_or(_settings.connectTimeoutSeconds);
        // Both limits count from Start. With 10 s to connect and 30 s in total, a transfer that
        // connects after 4 s may go on until 30 s.
        if (!t->_connected && connect > 0 && elapsed >= connect) {
            Abort(*t, HttpError::Timeout, "Connection timed out after " + FormatSeconds(connect) + " s");
        } else if (total > 0 && elapsed >= total) {
            Abort(*t, HttpError::Timeout, "Request timed out after " + FormatSeconds(total) + " s");
        }
    }

    // Hand out what finished, in start order; never in the tick that started it.
    long long frame = FrameNow();
    std::vector<std::shared_ptr<HttpTransfer>> ready;
    // The ready transfers leave the list before any of them is completed, so code resumed by a
    // completion can start new ones without disturbing a loop over _transfers. One started in
    // frame 7 is handed out in frame 8 at the earliest.
    std::erase_if(_transfers, [&](const std::shared_ptr<HttpTransfer>& t) {
        if (t->_finished && t->_startFrame < frame) {
            ready.push_back(t);
            return true;
        }
        return false;
    });
    for (auto& t : ready) {
        t->_client = nullptr;
        Complete(*t);
    }
}

void HttpClient::Complete(HttpTransfer& t) {
    HttpResponse& response = t._response;
    // The order decides what is reported: a recorded failure comes before the flags, and the flags
    // before curl's own result, so an oversized response gives TooLarge whatever code curl ended
    // with.
    if (t._failure != HttpError::None) {
        response.error = t._failure;
        response.errorMessage = t._failureMessage;
    } else if (t._tooLarge) {
        response.error = HttpError::TooLarge;
        response.errorMessage =
            "The response of " + t._request.url + " exceeds " + std::to_string(t._maxBytes) + " bytes";
    } else if (t._resendRefused) {
        response.error = HttpError::Connection;
        response.errorMessage = "The connection to " + t._request.url +
                                " closed before any answer; the request was not sent again";
    } else if (t._curlResult != CURLE_OK) {
        auto code = static_cast<CURLcode>(t._curlResult);
        response.error = code == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout : HttpError::Connection;
        // The buffer holds text only when curl had details to give; otherwise the general text for
        // the code is used.
        response.errorMessage = t._errorText[0] ? std::string(t._errorText) : curl_easy_strerror(code);
    } else {
        // An answer with a status such as 404 also ends here: it sets no error, and the caller has
        // to look at statusCode.
        long code = 0;
        curl_easy_getinfo(t._easy, CURLINFO_RESPONSE_CODE, &code);
        response.statusCode = static_cast<int>(code);
        response.statusText = t._statusText.empty() ? StandardReason(code) : t._statusText;
        response.body = std::move(t._body);
        t._body.clear();
    }
    // Set before SetResult, so code that resumes from it already finds the transfer done and the
    // response filled.
    t._done = true;
    t._completion.SetResult(response);
}

} // namespace engine::net
