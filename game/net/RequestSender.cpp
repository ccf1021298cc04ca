/*
 * Turns a verb, a URL and a JSON text into an HTTP request and carries it through to the reply
 * body. Build does no network work and gives its reason as text; Send takes both the result and
 * that text, so a failed build is logged and ended there. Build puts the token into a header, and
 * Send reads it back from that header to know which token was really sent.
 */
#include "game/net/RequestSender.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "game/net/RequestSession.h"

namespace game::net {

const char* RequestSender::VerbName(HTTPType verb) {
    switch (verb) {
    case HTTPType::Get:
        return "Get";
    case HTTPType::Post:
        return "Post";
    case HTTPType::Put:
        return "Put";
    case HTTPType::Delete:
        return "Delete";
    }
    return "Delete";
}

// Whole origins are compared, not text prefixes, so a host whose name merely begins like a token
// server's does not match. A URL that cannot be parsed, on either side, gives no match.
bool RequestSender::MayReceiveToken(const std::string& url, const std::vector<std::string>& tokenServerUrls) {
    auto target = engine::net::Url::Parse(url);
    if (!target) {
        return false;
    }
    for (const std::string& server : tokenServerUrls) {
        auto origin = engine::net::Url::Parse(server);
        if (origin && origin->SameOrigin(*target)) {
            return true;
        }
    }
    return false;
}

std::optional<engine::net::HttpRequest> RequestSender::Build(HTTPType verb, const std::string& url,
                                                             const std::string& json, std::string* error,
                                                             bool carriesToken) {
    // A null error pointer only drops the reason; the result is none either way.
    auto fail = [&](std::string message) -> std::optional<engine::net::HttpRequest> {
        if (error) {
            *error = std::move(message);
        }
        return std::nullopt;
    };
    if (!engine::net::Url::Parse(url)) {
        return fail("Invalid URI: " + url);
    }
    std::shared_ptr<IRequestSession> session = RequestSession::Get();
    // This also stops requests that would carry no token.
    if (!session) {
        return fail("No session service is registered");
    }
    engine::net::HttpRequest request;
    request.url = url;
    switch (verb) {
    case HTTPType::Get:
        request.method = "GET";
        break;
    case HTTPType::Post:
        request.method = "POST";
        break;
    case HTTPType::Put:
        request.method = "PUT";
        break;
    case HTTPType::Delete:
        request.method = "DELETE";
        break;
    }
    request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    std::optional<std::string> token = session->AccessToken();
    // When one of these conditions fails, the request still goes out, just without the header.
    if (carriesToken && token && !token->empty() && MayReceiveToken(url, session->TokenServerUrls())) {
        request.headers.emplace_back("Authorization", "Bearer " + *token);
    }
    // For a GET the json argument is ignored.
    if (verb != HTTPType::Get) {
        request.body = json;
    }
    return request;
}

engine::Task<std::optional<std::string>> RequestSender::Send(HTTPType verb, std::string url,
                                                             std::optional<engine::net::HttpRequest> request,
                                                             std::string buildError, bool gameServer) {
    if (!request) {
        engine::Log::Info(buildError);
        co_return std::nullopt;
    }
    engine::net::HttpClient* client = engine::net::HttpClient::Current();
    if (!client) {
        engine::Log::Info("No HTTP client is running");
        co_return std::nullopt;
    }
    // The token this request carries, to tell the session which one a 401 rejected.
    std::string sentToken;
    const std::string bearer = "Bearer ";
    for (const auto& [name, value] : request->headers) {
        if (name == "Authorization" && value.compare(0, bearer.size(), bearer) == 0) {
            sentToken = value.substr(bearer.size());
        }
    }
    // The awaited task is a named local: g++ 12 can destroy a temporary awaited in place twice.
    engine::Task<engine::net::HttpResponse> sending = client->Send(std::move(*request));
    engine::net::HttpResponse response = co_await sending;
    if (!response.HasAnswer()) {
        engine::Log::Info(response.errorMessage);
        co_return std::nullopt;
    }
    std::string line = std::string("[Network] - Request ") + VerbName(verb) + " Result " + url + " - ";
    // Only a GET line carries True or False before the status text.
    if (verb == HTTPType::Get) {
        line += response.IsSuccessStatus() ? "True" : "False";
    }
    engine::Log::Info(line + response.statusText);
    // A 401 from another service, or for a request sent without a token, leaves the session alone.
    if (gameServer && response.statusCode == 401 && !sentToken.empty()) {
        // The session is looked up again because it may have been replaced while the reply was
        // awaited.
        if (std::shared_ptr<IRequestSession> session = RequestSession::Get()) {
            session->TokenRejected(sentToken);
        }
    }
    // The body is returned whatever the status, so the caller has to judge the reply itself.
    co_return std::move(response.body);
}

} // namespace game::net
