#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

typedef void CURL;
struct curl_slist;

namespace engine::net {

class HttpClient;

// One request in flight on an HttpClient. Its response is handed out in the transfer phase of a tick later
// than the one that started it; Wait() gives it as a task, IsDone() and the byte counts serve pollers.
class HttpTransfer {
public:
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const { return _done; }
    // Valid once IsDone().
    const HttpResponse& Response() const { return _response; }
    std::int64_t BytesReceived() const { return _received; }
    // The announced body length, or -1 while unknown.
    std::int64_t BytesExpected() const;
    const std::string& Url() const { return _request.url; }

    // Stops the transfer; it completes with HttpError::Cancelled in a later tick. No effect once done.
    void Cancel();
    engine::Task<HttpResponse> Wait() const { return _completion.GetTask(); }

private:
    friend class HttpClient;
    HttpTransfer(HttpClient* client, HttpRequest request);

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);

    HttpClient* _client;
    HttpRequest _request;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    char _errorText[256] = {};
    std::string _body;
    std::int64_t _received = 0;
    std::string _statusText;
    long long _startFrame = 0;
    double _startTime = 0;
    bool _connected = false;
    // The body cap in force (the request's, else the client's setting); zero for none.
    std::size_t _maxBytes = 0;
    // Connections made or reused for this request, and whether the latest one brought any answer.
    int _attempts = 0;
    bool _answerSeen = false;
    // The transport wanted to send a state-changing request again; it was stopped.
    bool _resendRefused = false;
    bool _inMulti = false;
    // Finished in the transport, waiting to be handed out.
    bool _finished = false;
    bool _done = false;
    bool _tooLarge = false;
    int _curlResult = 0;
    HttpError _failure = HttpError::None;
    std::string _failureMessage;
    HttpResponse _response;
    engine::TaskSource<HttpResponse> _completion;
};

} // namespace engine::net
