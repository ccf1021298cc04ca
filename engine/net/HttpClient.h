#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpSettings.h"
#include "engine/net/HttpTransfer.h"

typedef void CURLM;

namespace engine {
class App;
}

namespace engine::net {

// Non-blocking HTTP(S) on the libcurl multi interface, polled once per tick in the transfer phase. TLS peers
// are verified; only http and https are spoken, redirects included. Time-outs count on the app's unscaled
// clock, so a stepped clock drives them in tests. The newest live client is Current(); it must be destroyed
// before its App.
class HttpClient {
public:
    explicit HttpClient(engine::App& app, HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient* Current();

    const HttpSettings& Settings() const { return _settings; }
    void SetSettings(const HttpSettings& settings) { _settings = settings; }

    std::shared_ptr<HttpTransfer> Start(HttpRequest request);
    engine::Task<HttpResponse> Send(HttpRequest request) { return Start(std::move(request))->Wait(); }

    // Cancels every transfer in flight.
    void CancelAll();
    std::size_t ActiveCount() const { return _transfers.size(); }

    // Blocks up to maxSeconds until a socket of a transfer in flight has something to do; false when none is
    // in flight. For headless loops that would otherwise spin, and tests driving real sockets with a stepped
    // clock.
    bool WaitForActivity(double maxSeconds);

    // The transfer phase: moves the transfers on and hands out the finished ones.
    void Poll();

private:
    friend class HttpTransfer;
    void Configure(HttpTransfer& transfer);
    void Abort(HttpTransfer& transfer, HttpError error, std::string message);
    void Complete(HttpTransfer& transfer);
    void Detach(HttpTransfer& transfer);

    engine::App* _app;
    int _phaseHandler = 0;
    CURLM* _multi = nullptr;
    HttpSettings _settings;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

} // namespace engine::net
