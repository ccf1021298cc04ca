#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "game/net/HTTPType.h"
#include "game/net/RequestSender.h"
#include "game/net/WireCodec.h"

namespace game::net {

// One call to the game server or the account service: T is the envelope (RequestResult of M), M the reply's
// data model, K the body's type. An endpoint fixes the path and the verb; its constructor stores the base
// URL, the query and the body. Request() completes with the decoded envelope, or none when anything failed
// (the failure is logged). The HTTP status is not examined: an envelope in an error reply is returned like
// any other. The task does not refer to the request object, which may go once Request() has returned.
template <class T, class M, class K> class BaseRequest {
public:
    using Result = std::shared_ptr<T>;

    explicit BaseRequest(std::string url) : _url(std::move(url)) {}
    virtual ~BaseRequest() = default;

    virtual std::string PrefixPath() const { return ""; }
    virtual std::string APIPath() const { return "/"; }
    virtual HTTPType Type() const { return HTTPType::Get; }
    // Whether the session's bearer token goes with this request (to a server that may receive it).
    virtual bool CarriesToken() const { return true; }
    // Whether the game server answers it: its 401 means the server no longer knows the session (the
    // account service's 401s belong to its own logins).
    virtual bool IsGameServerCall() const { return false; }

    virtual engine::Task<Result> Request() {
        switch (Type()) {
        case HTTPType::Get:
            return RequestGet();
        case HTTPType::Post:
            return RequestPost();
        case HTTPType::Put:
            return RequestPut();
        default:
            return RequestDelete();
        }
    }
    virtual engine::Task<Result> RequestPost() { return SendAs(HTTPType::Post); }
    virtual engine::Task<Result> RequestPut() { return SendAs(HTTPType::Put); }
    virtual engine::Task<Result> RequestGet() { return SendAs(HTTPType::Get); }
    virtual engine::Task<Result> RequestDelete() { return SendAs(HTTPType::Delete); }

    std::string GetCombineUrl() const {
        std::string url = _url + PrefixPath() + APIPath();
        if (_query && !_query->empty()) {
            url += "?" + *_query;
        }
        return url;
    }

    std::optional<engine::net::HttpRequest> CreateGetRequest(const std::string& url,
                                                             std::string* error) const {
        return RequestSender::Build(HTTPType::Get, url, {}, error, CarriesToken());
    }
    std::optional<engine::net::HttpRequest> CreatePostRequest(const std::string& url, const std::string& json,
                                                              std::string* error) const {
        return RequestSender::Build(HTTPType::Post, url, json, error, CarriesToken());
    }
    std::optional<engine::net::HttpRequest> CreatePutRequest(const std::string& url, const std::string& json,
                                                             std::string* error) const {
        return RequestSender::Build(HTTPType::Put, url, json, error, CarriesToken());
    }
    std::optional<engine::net::HttpRequest>
    CreateDeleteRequest(const std::string& url, const std::string& json, std::string* error) const {
        return RequestSender::Build(HTTPType::Delete, url, json, error, CarriesToken());
    }

    // The body text a POST, PUT or DELETE sends: the request data as JSON, or the empty text without it.
    std::string RequestJson() const {
        return _requestData ? WireCodec::Encode(*_requestData) : std::string();
    }

protected:
    std::optional<std::string> _query;
    std::string _url;
    std::shared_ptr<K> _requestData;

private:
    engine::Task<Result> SendAs(HTTPType verb) {
        std::string json = verb == HTTPType::Get ? std::string() : RequestJson();
        std::string url = GetCombineUrl();
        engine::Log::Info(std::string("[Network] - Request ") + RequestSender::VerbName(verb) + " " + url);
        std::string error;
        std::optional<engine::net::HttpRequest> outgoing;
        switch (verb) {
        case HTTPType::Get:
            outgoing = CreateGetRequest(url, &error);
            break;
        case HTTPType::Post:
            outgoing = CreatePostRequest(url, json, &error);
            break;
        case HTTPType::Put:
            outgoing = CreatePutRequest(url, json, &error);
            break;
        case HTTPType::Delete:
            outgoing = CreateDeleteRequest(url, json, &error);
            break;
        }
        return Receive(verb, std::move(url), std::move(outgoing), std::move(error), IsGameServerCall());
    }

    static engine::Task<Result> Receive(HTTPType verb, std::string url,
                                        std::optional<engine::net::HttpRequest> outgoing, std::string error,
                                        bool gameServer) {
        // The awaited task is a named local: g++ 12 can destroy a temporary awaited in place twice.
        engine::Task<std::optional<std::string>> sending =
            RequestSender::Send(verb, url, std::move(outgoing), error, gameServer);
        std::optional<std::string> body = co_await sending;
        if (!body) {
            co_return nullptr;
        }
        std::string decodeError;
        Result envelope = WireCodec::Decode<T>(*body, &decodeError);
        if (!envelope && !decodeError.empty()) {
            engine::Log::Info(decodeError);
        }
        co_return envelope;
    }
};

} // namespace game::net
