/*
 * Keeps at most one GET probe running and turns its outcome into a status. The constructor hooks
 * Update into the Transfers phase; each call waits for a running probe, evaluates a finished one,
 * or starts the next once _nextProbe is due. SetStatus then informs the listeners. App and client
 * are held as plain pointers, so both must outlive this object.
 */
#include "engine/net/Reachability.h"

#include "engine/core/App.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

namespace engine::net {
namespace {

Reachability* g_current = nullptr;

double ClockNow() {
    Runtime* rt = Runtime::TryGet();
    return rt ? rt->unscaledTime : 0.0;
}

} // namespace

const char* ToString(ReachabilityStatus status) {
    switch (status) {
    case ReachabilityStatus::PendingVerification:
        return "PendingVerification";
    case ReachabilityStatus::Offline:
        return "Offline";
    case ReachabilityStatus::Error:
        return "Error";
    case ReachabilityStatus::Verified:
        return "Verified";
    }
    return "?";
}

Reachability::Reachability(App& app, HttpClient& client, ReachabilitySettings settings)
    : _app(&app), _client(&client), _settings(std::move(settings)) {
    _nextProbe = ClockNow();
    _phaseHandler = _app->AddPhaseHandler(TickPhase::Transfers, [this] { Update(); });
    g_current = this;
}

Reachability::~Reachability() {
    // The handler captures this, so it has to go before the members do.
    _app->RemovePhaseHandler(_phaseHandler);
    if (_probe) {
        _probe->Cancel();
    }
    // A newer instance may have replaced this one as Current; that one must stay registered.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Reachability* Reachability::Current() {
    return g_current;
}

// Only moves the due time. A probe already running is not restarted, and its end sets _nextProbe
// anew.
void Reachability::CheckNow() {
    _nextProbe = ClockNow();
}

void Reachability::Update() {
    double now = ClockNow();
    if (_probe) {
        if (!_probe->IsDone()) {
            return;
        }
        // The status is worked out before _probe is released, as response may live inside the
        // transfer.
        const HttpResponse& response = _probe->Response();
        ReachabilityStatus status = ReachabilityStatus::Verified;
        if (!response.HasAnswer()) {
            status = ReachabilityStatus::Offline;
        } else if (!response.IsSuccessStatus()) {
            status = ReachabilityStatus::Error;
        }
        _probe.reset();
        // The pause counts from the tick that sees the probe finished: verified at 100 s, the next
        // is due at 130 s by default.
        _nextProbe = now + (status == ReachabilityStatus::Verified ? _settings.verifiedIntervalSeconds
                                                                   : _settings.unverifiedIntervalSeconds);
        SetStatus(status);
        return;
    }
    if (now < _nextProbe) {
        return;
    }
    HttpRequest request;
    request.method = "GET";
    request.url = _settings.url;
    request.connectTimeoutSeconds = _settings.timeoutSeconds;
    request.timeoutSeconds = _settings.timeoutSeconds;
    // A probe needs the status only; a runaway body is not worth keeping.
    request.maxResponseBytes = 1024 * 1024;
    _probe = _client->Start(std::move(request));
}

void Reachability::SetStatus(ReachabilityStatus status) {
    if (status == _status) {
        return;
    }
    // Stored first, so a listener that reads Status() sees the new value.
    _status = status;
    _statusChanged.Invoke(status);
}

} // namespace engine::net
