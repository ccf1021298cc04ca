#pragma once

#include "CannedReplies.h"
#include "EndpointResult.h"
#include "Failure.h"
#include "FailureScript.h"
#include "GameState.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "HttpServer.h"
#include "RequestLog.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

// The stand-in game server on 127.0.0.1. One server answers the game server's paths (under "/api/v1"), the
// account service's paths (at the root), the maintenance flag ("/maintenance") and pictures (any GET under
// "/images/"), so the client's game URL and account URL are both BaseUrl(). Replies come from a scenario:
//   {"state": {...}, "replies": {"POST /api/v1/battle/fight": {"data": {...}}},
//    "failures": {"GET /images/*": {"kind": "stall", "stall_ms": 30000}}}
// A scenario file may start from another one beside it: {"base": "default.json", "state": {"fights": [...]}}
// keeps everything of the base except the members it names again.
// Every method is thread-safe; tests script it while requests are in flight.
class LocalServer {
public:
    LocalServer();
    ~LocalServer();

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // scenarios/default.json beside the sources.
    static std::string DefaultScenarioPath();
    // Another scenario of that folder ("battle-showcase.json").
    static std::string ScenarioPath(const std::string& name);

    // Replaces state, replies and failures; on a scenario that does not fit nothing changes and error says
    // why.
    bool LoadScenario(const nlohmann::json& scenario, std::string* error = nullptr);
    bool LoadScenarioFile(const std::string& path, std::string* error = nullptr);

    // Port 0 picks a free port. The bound port, or -1.
    int Start(int port = 0);
    void Stop();
    bool IsRunning() const { return _http.IsRunning(); }
    int Port() const { return _http.Port(); }
    // "http://127.0.0.1:PORT": the game URL (without "/api/v1") and the account URL alike.
    std::string BaseUrl() const;
    std::string MaintenanceUrl() const;

    std::vector<HttpRequest> Requests() const;
    void ClearRequests();

    nlohmann::json State() const;
    // The value at a JSON pointer ("/player/inventory/mana"), or null.
    nlohmann::json State(const std::string& pointer) const;
    // Sets the value at a JSON pointer, creating the objects on the way; false for a malformed pointer.
    bool SetState(const std::string& pointer, nlohmann::json value);

    // Canned data for an endpoint, by method and full path ("/api/v1/battle/fight"); it stops changing the
    // state.
    void SetReply(const std::string& method, const std::string& path, nlohmann::json data);
    // Entries answered in turn, then again from the first.
    void SetReplySequence(const std::string& method, const std::string& path,
                          std::vector<nlohmann::json> data);
    void ClearReply(const std::string& method, const std::string& path);

    // A path ending in "*" matches by prefix. See Failure for the kinds and Failure::Times for one-shot
    // faults.
    void AddFailure(const std::string& method, const std::string& path, const Failure& failure);
    void ClearFailures(const std::string& method, const std::string& path);
    void ClearFailures();

private:
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse Answer(const HttpRequest& request, const std::optional<Failure>& failure);
    static HttpResponse FailureResponse(const Failure& failure);
    static HttpResponse ToResponse(const EndpointResult& result);
    static HttpResponse ImageResponse(const std::string& path);
    static std::string NormalizedKey(const std::string& key);

    mutable std::mutex _mutex;
    GameState _game;
    CannedReplies _replies;
    FailureScript _failures;
    RequestLog _log;
    HttpServer _http;
};

} // namespace localserver
