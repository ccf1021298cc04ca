/*
 * Turns each HTTP request into a reply and lets tests script those replies while the server runs.
 * A request enters at Handle on a connection thread, is logged, takes its failure if one is due,
 * and then gets either a failure reply or the result of Answer, which ToResponse wraps in the JSON
 * envelope. Scenario loading resolves a file's bases, checks everything in local objects and swaps
 * them in at the end. One mutex guards the game state, canned replies and failures; it is not
 * recursive, so no method calls another that locks while holding it.
 */
#include "LocalServer.h"

#include "ImageFactory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace localserver {

using nlohmann::json;

namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";

// Invalid UTF-8 in a string is replaced instead of making dump throw. Answer calls ToResponse
// outside its try block, so such an exception would escape the handler.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The size check comes first because the unsigned subtraction would wrap for a text shorter than
// the suffix, and substr would then throw.
bool EndsWithIgnoreCase(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           HttpRequest::EqualsIgnoreCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

} // namespace

// The handler captures this, which stays valid because the class cannot be copied. _http is
// declared last, so the members the handler uses are built before it and destroyed after it.
LocalServer::LocalServer() : _http([this](const HttpRequest& request) { return Handle(request); }) {}

LocalServer::~LocalServer() {
    // Connection threads may still be inside Handle, so they are joined before any member goes
    // away.
    Stop();
}

namespace {
std::filesystem::path ScenarioFolder() {
    return std::filesystem::path(LOCAL_SERVER_SOURCE_DIR) / "scenarios";
}
} // namespace

std::string LocalServer::DefaultScenarioPath() {
    return (ScenarioFolder() / "default.json").string();
}

std::string LocalServer::NormalizedKey(const std::string& key) {
    std::size_t space = key.find(' ');
    if (space == std::string::npos || space == 0 || space + 1 >= key.size() || key[space + 1] != '/')
        return {};
    return FailureScript::Key(key.substr(0, space), key.substr(space + 1));
}

bool LocalServer::LoadScenario(const json& scenario, std::string* error) {
    std::string problem;
    auto fail = [&](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    if (!scenario.is_object())
        return fail("a scenario must be a JSON object");
    // Refusing unknown members makes a misspelt section an error instead of a silent gap. "base"
    // is refused too: only LoadScenarioFile resolves it, and the merged result no longer holds it.
    for (const auto& [key, value] : scenario.items()) {
        if (key != "description" && key != "state" && key != "replies" && key != "failures")
            return fail("unknown scenario member \"" + key + "\"");
    }

    // Everything is built in locals from here on, so an early return leaves the running scenario
    // untouched.
    GameState game;
    if (auto stateError = game.Load(scenario.contains("state") ? scenario["state"] : json::object()))
        return fail(*stateError);

    CannedReplies replies;
    if (scenario.contains("replies")) {
        if (!scenario["replies"].is_object())
            return fail("\"replies\" must be an object");
        for (const auto& [key, entry] : scenario["replies"].items()) {
            std::string normalized = NormalizedKey(key);
            if (normalized.empty())
                return fail("reply key \"" + key + "\" must be a method, a space and a path");
            auto sequence = CannedReplies::FromJson(entry, problem);
            if (!sequence)
                return fail("reply \"" + key + "\": " + problem);
            replies.Set(normalized, std::move(*sequence));
        }
    }

    FailureScript failures;
    if (scenario.contains("failures")) {
        if (!scenario["failures"].is_object())
            return fail("\"failures\" must be an object");
        for (const auto& [key, entry] : scenario["failures"].items()) {
            std::string normalized = NormalizedKey(key);
            if (normalized.empty())
                return fail("failure key \"" + key + "\" must be a method, a space and a path");
            // A single failure object is treated as a list of one, and a list is added in file
            // order, so one endpoint can have several failures.
            json list = entry.is_array() ? entry : json::array({entry});
            for (const json& item : list) {
                auto failure = Failure::FromJson(item, problem);
                if (!failure)
                    return fail("failure \"" + key + "\": " + problem);
                failures.Add(normalized, *failure);
            }
        }
    }

    // The lock covers only the swap, so requests are not held up by parsing, and no request sees a
    // new state beside old replies.
    std::lock_guard lock(_mutex);
    _game = std::move(game);
    _replies = std::move(replies);
    _failures = std::move(failures);
    return true;
}

namespace {

// A scenario file's JSON, or the reason it cannot be read.
std::optional<json> ReadScenarioJson(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the scenario file " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    json scenario = json::parse(text.str(), nullptr, false);
    if (scenario.is_discarded()) {
        error = "the scenario file " + path + " is not JSON";
        return std::nullopt;
    }
    return scenario;
}

// Resolves "base": the named scenario file beside this one is read first, then this file's "state",
// "replies" and "failures" members replace the base's members of the same name. Bases may chain a few levels.
std::optional<json> ResolveBase(json scenario, const std::string& path, int depth, std::string& error) {
    // A scenario without a base ends the recursion. A value that is not an object also passes
    // through, to be refused by the caller.
    if (!scenario.is_object() || !scenario.contains("base"))
        return scenario;
    const json& base = scenario["base"];
    if (!base.is_string() || base.get<std::string>().empty()) {
        error = path + ": \"base\" must name a scenario file";
        return std::nullopt;
    }
    const std::string name = base.get<std::string>();
    // Only a file beside this one: a scenario never reaches outside its folder.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == "..") {
        error = path + ": \"base\" must be a file name beside the scenario";
        return std::nullopt;
    }
    // The first file has depth 0 and each base adds one, so four bases can be chained and a fifth
    // is refused. This also ends a chain in which a file names itself.
    if (depth >= 4) {
        error = path + ": too many nested bases";
        return std::nullopt;
    }
    const std::string basePath = (std::filesystem::path(path).parent_path() / name).string();
    auto parent = ReadScenarioJson(basePath, error);
    if (!parent)
        return std::nullopt;
    // The base's own bases are merged first, so the file nearest to the requested one has the last
    // word.
    parent = ResolveBase(std::move(*parent), basePath, depth + 1, error);
    if (!parent)
        return std::nullopt;
    if (!parent->is_object()) {
        error = basePath + ": a scenario must be a JSON object";
        return std::nullopt;
    }
    // The merge goes one level deep. If the base's state has "player" and "fights" and this file's
    // state has only "fights", the player stays and the whole fights value is replaced; naming
    // "player" would replace all of the player. Reply and failure keys are compared as written,
    // since they are normalized only later, in LoadScenario.
    for (const char* section : {"state", "replies", "failures"}) {
        if (!scenario.contains(section))
            continue;
        if (!scenario[section].is_object() ||
            (parent->contains(section) && !(*parent)[section].is_object())) {
            error = path + ": \"" + section + "\" must be an object";
            return std::nullopt;
        }
        for (const auto& [key, value] : scenario[section].items())
            (*parent)[section][key] = value;
    }
    if (scenario.contains("description"))
        (*parent)["description"] = scenario["description"];
    return parent;
}

} // namespace

bool LocalServer::LoadScenarioFile(const std::string& path, std::string* error) {
    std::string problem;
    auto scenario = ReadScenarioJson(path, problem);
    if (scenario)
        scenario = ResolveBase(std::move(*scenario), path, 0, problem);
    if (!scenario) {
        if (error)
            *error = problem;
        return false;
    }
    // The message is prefixed with the requested file, even when the faulty part came from one of
    // its bases. The read and base errors above already carry a path.
    if (!LoadScenario(*scenario, &problem)) {
        if (error)
            *error = path + ": " + problem;
        return false;
    }
    return true;
}

std::string LocalServer::ScenarioPath(const std::string& name) {
    return (ScenarioFolder() / name).string();
}

int LocalServer::Start(int port) {
    return _http.Start("127.0.0.1", port);
}

void LocalServer::Stop() {
    _http.Stop();
}

// Useful only after Start has bound a port; before that Port() is -1.
std::string LocalServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

std::string LocalServer::MaintenanceUrl() const {
    return BaseUrl() + GameState::kMaintenancePath;
}

std::vector<HttpRequest> LocalServer::Requests() const {
    return _log.Snapshot();
}

void LocalServer::ClearRequests() {
    _log.Clear();
}

// Returns a copy made under the lock, so the caller can inspect it while requests go on changing
// the state.
json LocalServer::State() const {
    std::lock_guard lock(_mutex);
    return _game.Json();
}

// A missing path and a malformed pointer both give null, so the caller cannot tell either from a
// stored null.
json LocalServer::State(const std::string& pointer) const {
    std::lock_guard lock(_mutex);
    try {
        json::json_pointer at(pointer);
        return _game.Json().contains(at) ? _game.Json()[at] : json();
    } catch (const json::exception&) {
        return json();
    }
}

// Also false when the path runs through a plain value, such as a member below a number.
bool LocalServer::SetState(const std::string& pointer, json value) {
    std::lock_guard lock(_mutex);
    try {
        _game.Json()[json::json_pointer(pointer)] = std::move(value);
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// A sequence of one entry gives the same answer every time. An array passed as data is still one
// reply, not a sequence.
void LocalServer::SetReply(const std::string& method, const std::string& path, json data) {
    SetReplySequence(method, path, {std::move(data)});
}

void LocalServer::SetReplySequence(const std::string& method, const std::string& path,
                                   std::vector<json> data) {
    std::lock_guard lock(_mutex);
    _replies.Set(FailureScript::Key(method, path), std::move(data));
}

void LocalServer::ClearReply(const std::string& method, const std::string& path) {
    std::lock_guard lock(_mutex);
    _replies.Clear(FailureScript::Key(method, path));
}

void LocalServer::AddFailure(const std::string& method, const std::string& path, const Failure& failure) {
    std::lock_guard lock(_mutex);
    _failures.Add(FailureScript::Key(method, path), failure);
}

void LocalServer::ClearFailures(const std::string& method, const std::string& path) {
    std::lock_guard lock(_mutex);
    _failures.Clear(FailureScript::Key(method, path));
}

void LocalServer::ClearFailures() {
    std::lock_guard lock(_mutex);
    _failures.ClearAll();
}

HttpResponse LocalServer::Handle(const HttpRequest& request) {
    // Logged before anything else, so requests that are refused or closed unanswered also show up
    // in Requests().
    _log.Add(request);
    std::optional<Failure> failure;
    {
        // Released before Answer, which takes the same mutex. A scenario loaded between the two
        // locks can therefore answer a request whose failure came from the previous one.
        std::lock_guard lock(_mutex);
        failure = _failures.Take(request.method, request.path, request.reusedConnection);
    }
    HttpResponse response;
    if (failure && !failure->RepliesNormally()) {
        // The change is made and its reply dropped: the fault's reply goes out in its place.
        if (failure->afterApply)
            Answer(request, failure);
        response = FailureResponse(*failure);
    } else {
        response = Answer(request, failure);
    }
    // The delay applies to both branches, so a refusal can be slow as well.
    if (failure) {
        response.delayMs += failure->delayMs;
        if (failure->kind == Failure::Kind::Stall) {
            response.delivery = HttpResponse::Delivery::Stall;
            // Zero stands for half the body: a 300-byte reply stalls after 150 bytes.
            response.stallAfterBytes =
                failure->stallAfterBytes ? failure->stallAfterBytes : response.body.size() / 2;
            response.stallMs = failure->stallMs;
        } else if (failure->kind == Failure::Kind::Trickle) {
            response.delivery = HttpResponse::Delivery::Trickle;
            response.trickleMs = failure->trickleMs > 0 ? failure->trickleMs : 500;
        }
    }
    return response;
}

HttpResponse LocalServer::Answer(const HttpRequest& request, const std::optional<Failure>& failure) {
    // Pictures use no shared state, so they return before the lock and need no token. Handle still
    // adds any delay, stall or trickle.
    if (request.method == "GET" && request.path.rfind("/images/", 0) == 0)
        return ImageResponse(request.path);

    // Held until the reply is built, so endpoints change the state one request at a time.
    std::lock_guard lock(_mutex);
    const std::string key = FailureScript::Key(request.method, request.path);
    bool known = _game.Knows(request.method, request.path);
    EndpointResult result;
    // The order matters. The token check comes first, so a canned reply on a protected endpoint
    // still needs a token, and a refused request uses up no entry of a sequence. Canned replies
    // come before the 404, so they can serve paths the game does not know.
    if (known && _game.RequiresToken(request.method, request.path) && !_game.IsAuthorized(request)) {
        result = EndpointResult::Refuse(401, "Unauthorized");
    } else if (auto canned = _replies.Take(key)) {
        result = EndpointResult::Ok(std::move(*canned));
    } else if (!known) {
        result = EndpointResult::Refuse(404, "No endpoint " + key);
    } else {
        try {
            result = _game.Handle(request);
        } catch (const std::exception& error) {
            // A scenario whose state has the wrong shape for this endpoint; say so instead of dropping the
            // call.
            result =
                EndpointResult::Refuse(500, std::string("The scenario state does not fit: ") + error.what());
        }
    }
    // Set before ToResponse, so a successful result shows 201 both in the envelope and as the HTTP
    // status. Raw results have no envelope and are left alone.
    if (failure && failure->kind == Failure::Kind::Status201 && !result.raw)
        result.statusCode = 201;
    HttpResponse response = ToResponse(result);
    // Changes only the HTTP status; the envelope keeps its own statusCode.
    if (failure && failure->httpStatus != 0)
        response.status = failure->httpStatus;
    return response;
}

HttpResponse LocalServer::ToResponse(const EndpointResult& result) {
    HttpResponse response;
    if (result.raw) {
        response.headers.emplace_back("Content-Type", result.contentType);
        response.body = result.rawBody;
        return response;
    }
    json envelope = {
        {"success", result.success}, {"message", result.message}, {"statusCode", result.statusCode}};
    // A refusal without data gets an explicit null, while a success without data has no "data"
    // member at all.
    if (result.data)
        envelope["data"] = *result.data;
    else if (!result.success)
        envelope["data"] = nullptr;
    // Refusal codes outside the HTTP range travel only in the envelope: 401 is sent as HTTP 401,
    // but 1001 is sent as HTTP 200 with statusCode 1001. A success is sent as 200 or 201 whatever
    // its code.
    bool httpStatus = result.statusCode >= 200 && result.statusCode <= 599;
    response.status =
        result.success ? (result.statusCode == 201 ? 201 : 200) : (httpStatus ? result.statusCode : 200);
    response.headers.emplace_back("Content-Type", kJsonType);
    response.body = Dump(envelope);
    return response;
}

HttpResponse LocalServer::FailureResponse(const Failure& failure) {
    HttpResponse response;
    // A non-zero httpStatus in the failure wins over the kind's usual status.
    auto status = [&](int usual) { return failure.httpStatus ? failure.httpStatus : usual; };
    switch (failure.kind) {
    case Failure::Kind::Refuse:
        response = ToResponse(EndpointResult::Refuse(failure.statusCode, failure.message));
        response.status = status(response.status);
        break;
    case Failure::Kind::NoData: {
        EndpointResult result;
        response = ToResponse(result);
        response.status = status(200);
        break;
    }
    case Failure::Kind::Html:
        // The page's text says 502 even when httpStatus picks another status.
        response.status = status(502);
        response.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
        response.body =
            "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>"
            "<body><h1>502 Bad Gateway</h1><p>The upstream server did not answer.</p></body></html>\n";
        break;
    case Failure::Kind::EmptyBody:
        response.status = status(200);
        response.headers.emplace_back("Content-Type", kJsonType);
        break;
    case Failure::Kind::ServerError:
        response = ToResponse(EndpointResult::Refuse(500, "Internal Server Error"));
        response.status = status(500);
        break;
    case Failure::Kind::Close:
    case Failure::Kind::CloseReused:
        response.delivery = HttpResponse::Delivery::Close;
        break;
    // Listed by name with no default label, so compilers can warn when a new kind is not handled
    // here.
    case Failure::Kind::Status201:
    case Failure::Kind::Delay:
    case Failure::Kind::Stall:
    case Failure::Kind::Trickle:
        break; // these run the endpoint; see Answer
    }
    return response;
}

HttpResponse LocalServer::ImageResponse(const std::string& path) {
    HttpResponse response;
    bool jpeg = EndsWithIgnoreCase(path, ".jpg") || EndsWithIgnoreCase(path, ".jpeg");
    response.headers.emplace_back("Content-Type", jpeg ? "image/jpeg" : "image/png");
    response.body = jpeg ? ImageFactory::Jpeg() : ImageFactory::Png(path);
    return response;
}

} // namespace localserver
