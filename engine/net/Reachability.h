#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
class App;
}

namespace engine::net {

class HttpClient;

enum class ReachabilityStatus {
    // No probe has answered yet.
    PendingVerification,
    // The probe could not reach the server (no route, no connection, time-out).
    Offline,
    // The server answered, but not with a success status.
    Error,
    // The server answered the probe with a success status.
    Verified,
};

const char* ToString(ReachabilityStatus status);

struct ReachabilitySettings {
    std::string url;
    // Pause between probes while verified, and while not.
    double verifiedIntervalSeconds = 30.0;
    double unverifiedIntervalSeconds = 5.0;
    double timeoutSeconds = 5.0;
};

// Whether the configured URL answers, probed with a GET on the HTTP client, first at the next tick and then
// periodically on the app's unscaled clock. StatusChanged is raised on the main thread when the status
// changes.
class Reachability {
public:
    Reachability(engine::App& app, HttpClient& client, ReachabilitySettings settings);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    static Reachability* Current();

    ReachabilityStatus Status() const { return _status; }
    bool IsVerified() const { return _status == ReachabilityStatus::Verified; }
    engine::Event<ReachabilityStatus>& StatusChanged() { return _statusChanged; }
    const ReachabilitySettings& Settings() const { return _settings; }

    // Probes at the next tick instead of waiting for the interval.
    void CheckNow();

private:
    void Update();
    void SetStatus(ReachabilityStatus status);

    engine::App* _app;
    HttpClient* _client;
    ReachabilitySettings _settings;
    int _phaseHandler = 0;
    ReachabilityStatus _status = ReachabilityStatus::PendingVerification;
    engine::Event<ReachabilityStatus> _statusChanged;
    std::shared_ptr<HttpTransfer> _probe;
    double _nextProbe = 0;
};

} // namespace engine::net
