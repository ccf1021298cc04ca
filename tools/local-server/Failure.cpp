/*
 * Builds scripted faults, either in code through the factory functions or from a scenario's JSON,
 * and answers how a fault treats the endpoint. The factories start from the struct's defaults and
 * change only what they are given; Times and AfterApply return altered copies, so calls can be
 * chained. FromJson looks up the kind first, then fills the optional members and stops at the
 * first invalid one with a text in error.
 */
#include "Failure.h"

#include <utility>

namespace localserver {

namespace {

struct KindName {
    Failure::Kind kind;
    const char* name;
};

// KindFromName scans this table, so a kind without a row here cannot be named in a scenario.
constexpr KindName kKindNames[] = {
    {Failure::Kind::Refuse, "refuse"},        {Failure::Kind::NoData, "no_data"},
    {Failure::Kind::Status201, "status_201"}, {Failure::Kind::Html, "html"},
    {Failure::Kind::EmptyBody, "empty_body"}, {Failure::Kind::ServerError, "http_500"},
    {Failure::Kind::Close, "close"},          {Failure::Kind::Delay, "delay"},
    {Failure::Kind::Stall, "stall"},          {Failure::Kind::CloseReused, "close_reused"},
    {Failure::Kind::Trickle, "trickle"},
};

// An absent key counts as success and leaves out untouched, so the default from the struct
// survives; only a value that is present and invalid fails.
bool ReadInt(const nlohmann::json& json, const char* key, int& out, std::string& error) {
    if (!json.contains(key))
        return true;
    const auto& value = json[key];
    if (!value.is_number_integer() || value.get<long long>() < 0) {
        error = std::string("failure member \"") + key + "\" must be a non-negative integer";
        return false;
    }
    out = value.get<int>();
    return true;
}

} // namespace

// The kind is not set here because a default Failure is already Kind::Refuse.
Failure Failure::Refuse(std::string message, int statusCode) {
    Failure failure;
    failure.message = std::move(message);
    failure.statusCode = statusCode;
    return failure;
}

Failure Failure::Of(Kind kind) {
    Failure failure;
    failure.kind = kind;
    return failure;
}

Failure Failure::Delay(int ms) {
    Failure failure = Of(Kind::Delay);
    failure.delayMs = ms;
    return failure;
}

Failure Failure::Stall(int stallMs, std::size_t afterBytes) {
    Failure failure = Of(Kind::Stall);
    failure.stallMs = stallMs;
    failure.stallAfterBytes = afterBytes;
    return failure;
}

Failure Failure::Trickle(int msPerByte) {
    Failure failure = Of(Kind::Trickle);
    failure.trickleMs = msPerByte;
    return failure;
}

Failure Failure::Times(int n) const {
    Failure copy = *this;
    copy.times = n;
    return copy;
}

Failure Failure::AfterApply() const {
    Failure copy = *this;
    copy.afterApply = true;
    return copy;
}

// These kinds change the timing or the status of the endpoint's own reply, so the endpoint has to
// run to produce it. FromJson relies on this to turn down "after_apply" for them.
bool Failure::RepliesNormally() const {
    return kind == Kind::Status201 || kind == Kind::Delay || kind == Kind::Stall || kind == Kind::Trickle;
}

bool Failure::RunsEndpoint() const {
    return afterApply || RepliesNormally();
}

std::optional<Failure::Kind> Failure::KindFromName(const std::string& name) {
    for (const auto& entry : kKindNames) {
        if (name == entry.name)
            return entry.kind;
    }
    return std::nullopt;
}

std::optional<Failure> Failure::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object() || !json.contains("kind") || !json["kind"].is_string()) {
        error = "a failure needs a \"kind\" text";
        return std::nullopt;
    }
    auto kind = KindFromName(json["kind"].get<std::string>());
    if (!kind) {
        error = "unknown failure kind \"" + json["kind"].get<std::string>() + "\"";
        return std::nullopt;
    }
    Failure failure = Of(*kind);
    if (json.contains("message")) {
        if (!json["message"].is_string()) {
            error = "failure member \"message\" must be a text";
            return std::nullopt;
        }
        failure.message = json["message"].get<std::string>();
    }
    // Goes through an int because ReadInt fills only ints. The || chain below ends at the first
    // bad member, so error describes that one.
    int stallAfter = 0;
    if (!ReadInt(json, "status_code", failure.statusCode, error) ||
        !ReadInt(json, "http_status", failure.httpStatus, error) ||
        !ReadInt(json, "delay_ms", failure.delayMs, error) ||
        !ReadInt(json, "stall_ms", failure.stallMs, error) ||
        !ReadInt(json, "stall_after_bytes", stallAfter, error) ||
        !ReadInt(json, "trickle_ms", failure.trickleMs, error) ||
        !ReadInt(json, "times", failure.times, error))
        return std::nullopt;
    failure.stallAfterBytes = static_cast<std::size_t>(stallAfter);
    if (json.contains("after_apply")) {
        if (!json["after_apply"].is_boolean()) {
            error = "failure member \"after_apply\" must be true or false";
            return std::nullopt;
        }
        failure.afterApply = json["after_apply"].get<bool>();
        if (failure.afterApply && failure.RepliesNormally()) {
            error = "failure kind \"" + json["kind"].get<std::string>() +
                    "\" already runs the endpoint and takes no \"after_apply\"";
            return std::nullopt;
        }
    }
    // Zero passes because it means no override; 200 and 599 pass, 199 and 600 do not.
    if (failure.httpStatus != 0 && (failure.httpStatus < 200 || failure.httpStatus > 599)) {
        error = "failure member \"http_status\" must be an HTTP status from 200 to 599";
        return std::nullopt;
    }
    return failure;
}

} // namespace localserver
