#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace localserver {

// One scripted fault of an endpoint. In a scenario file it reads as
// {"kind": "refuse", "message": "...", "status_code": 400, "http_status": 0, "delay_ms": 0,
//  "stall_after_bytes": 0, "stall_ms": 0, "times": 0, "after_apply": false}, every member but "kind"
// optional.
//
// "after_apply": true makes a fault that otherwise leaves the state alone (refuse, no_data, html,
// empty_body, http_500, close, close_reused) run the endpoint first, so the change is made, and then send
// the fault's reply instead of the endpoint's: a reply lost or spoilt after the server applied the change.
// The kinds that already run the endpoint (status_201, delay, stall, trickle) do not take it; a "delay"
// past the client's request limit is the time-out after the change.
struct Failure {
    enum class Kind {
        // "refuse": success false with the message and status code, no data.
        Refuse,
        // "no_data": success true without a "data" member.
        NoData,
        // "status_201": the endpoint's normal reply with statusCode 201 in the envelope (and HTTP 201).
        Status201,
        // "html": an HTML error page instead of JSON (HTTP 502 unless http_status says otherwise).
        Html,
        // "empty_body": no body at all (HTTP 200 unless http_status says otherwise).
        EmptyBody,
        // "http_500": HTTP 500 with an envelope: success false, statusCode 500.
        ServerError,
        // "close": the connection is closed without a response.
        Close,
        // "delay": the normal reply after delay_ms.
        Delay,
        // "stall": the normal reply's head and first stall_after_bytes (half the body when 0), then stall_ms
        // of silence on the open connection, then the rest.
        Stall,
        // "close_reused": the connection is closed without a response, but only when the request came on a
        // kept-alive connection that already carried another; a request on a fresh connection is answered
        // and leaves the fault in place. This is a server dropping an idle connection as the client reuses
        // it.
        CloseReused,
        // "trickle": the normal reply, its body sent one byte every trickle_ms (500 when 0).
        Trickle,
    };

    Kind kind = Kind::Refuse;
    std::string message = "Request refused";
    int statusCode = 400;
    // 0 keeps the kind's usual HTTP status.
    int httpStatus = 0;
    // Waited before the reply of any kind.
    int delayMs = 0;
    std::size_t stallAfterBytes = 0;
    int stallMs = 0;
    int trickleMs = 0;
    // How many of the next requests it applies to; 0 keeps it until it is cleared.
    int times = 0;
    // The endpoint runs (the state changes) before the fault's own reply goes out.
    bool afterApply = false;

    static Failure Refuse(std::string message, int statusCode = 400);
    static Failure Of(Kind kind);
    static Failure Delay(int ms);
    static Failure Stall(int stallMs, std::size_t afterBytes = 0);
    static Failure Trickle(int msPerByte);
    // A copy that applies to the next n requests only.
    Failure Times(int n) const;
    // A copy that runs the endpoint before its reply: the change is made, its reply lost or spoilt.
    Failure AfterApply() const;

    // Whether the endpoint still runs (and changes the state) under this fault.
    bool RunsEndpoint() const;
    // Whether the reply is the endpoint's own (with the kind's changes), not the fault's.
    bool RepliesNormally() const;
    // Whether the fault applies to a request on a fresh (false) or a reused (true) connection.
    bool AppliesTo(bool reusedConnection) const { return kind != Kind::CloseReused || reusedConnection; }

    static std::optional<Failure> FromJson(const nlohmann::json& json, std::string& error);
    static std::optional<Kind> KindFromName(const std::string& name);
};

} // namespace localserver
