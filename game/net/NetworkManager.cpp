/*
 * Runs the logins and the server checks around them, and keeps the player's tokens up to date.
 * Initialize comes first: it stores the addresses, installs the request session and subscribes to
 * deep links. The login flows then share one path: tokens go into the player model and are saved,
 * GetPlayerData and GetGameConfigData follow, and an event reports the outcome. While a flow runs,
 * _loginsRunning changes how a refused session is treated, and _browserLoginPending links an
 * opened browser to the deep link that returns from it.
 */
#include "game/net/NetworkManager.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/DeviceId.h"
#include "engine/os/OpenUrl.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/DeeplinkAddress.h"
#include "game/net/IGameDataHolder.h"
#include "game/net/PlayerManager.h"
#include "game/net/PlayerRequestSession.h"
#include "game/net/RequestSession.h"
#include "game/net/requests/AuthCallbackRequest.h"
#include "game/net/requests/CheckMaintenanceModeRequest.h"
#include "game/net/requests/CheckVersionRequest.h"
#include "game/net/requests/GameConfigRequest.h"
#include "game/net/requests/GetCurrentUserInfoRequest.h"
#include "game/net/requests/GetUserOREAvartarRequest.h"
#include "game/net/requests/GetUserOREInfoRequest.h"
#include "game/net/requests/LoginAsAnonymousRequest.h"
#include "game/net/requests/RefreshTokenRequest.h"
#include "game/net/requests/RegisterAsAnonymousRequest.h"

namespace game::net {
namespace {

// One mutex guards both handlers below, which belong to the process and not to a single manager.
std::mutex& AlertMutex() {
    static std::mutex mutex;
    return mutex;
}

NetworkManager::AlertTextHandler& AlertHandler() {
    static NetworkManager::AlertTextHandler handler;
    return handler;
}

NetworkManager::SessionEndedHandler& EndedHandler() {
    static NetworkManager::SessionEndedHandler handler;
    return handler;
}

// Counts a login flow as running from its start to its end, however it ends.
class LoginRun {
public:
    explicit LoginRun(int& running) : _running(running) { ++_running; }
    ~LoginRun() { --_running; }
    // A copy would run the destructor twice for one increment and leave the count too low.
    LoginRun(const LoginRun&) = delete;
    LoginRun& operator=(const LoginRun&) = delete;

private:
    // Refers to the manager's counter, so the manager has to outlive this object. The flows
    // therefore declare their KeepAlive pointer first: locals are destroyed in reverse order, and
    // the count drops before the manager can be released.
    int& _running;
};

// True only when a reply came, reports success and carries data, so callers may dereference data
// straight after it.
template <class E> bool HasData(const std::shared_ptr<E>& envelope) {
    return envelope && envelope->success && envelope->data;
}

} // namespace

NetworkManager::~NetworkManager() {
    // 0 stands for no subscription. Unsubscribing matters most for a manager not held by a
    // shared_ptr, whose link callback keeps a bare pointer to it.
    if (_deeplinkSubscription != 0) {
        engine::os::DeepLinks::Unsubscribe(_deeplinkSubscription);
    }
}

void NetworkManager::SetAlertTextHandler(AlertTextHandler handler) {
    std::lock_guard lock(AlertMutex());
    AlertHandler() = std::move(handler);
}

void NetworkManager::SetSessionEndedHandler(SessionEndedHandler handler) {
    std::lock_guard lock(AlertMutex());
    EndedHandler() = std::move(handler);
}

void NetworkManager::OnSessionEnded() {
    // A flow can be midway through storing new credentials, so clearing the token or calling the
    // handler here would cut across it.
    if (_loginsRunning > 0) {
        // The login's own call was refused: that login fails and reports it, with the credentials it had.
        engine::Log::Info("[Network] The game server refused a call of the login; the login fails");
        return;
    }
    if (auto player = Player()) {
        // Only the access token is dropped; the refresh token stays in the model.
        player->accessToken.reset();
    }
    engine::Log::Warning("[Network] The game server no longer knows the session; back to the login");
    // The handler is copied under the lock and called after it is released. Called under the lock,
    // a handler that sets a new handler would deadlock, as the mutex is not recursive.
    SessionEndedHandler handler;
    {
        std::lock_guard lock(AlertMutex());
        handler = EndedHandler();
    }
    if (handler) {
        handler();
    }
}

void NetworkManager::ShowAlertText(const std::string& message) {
    // Copied out under the lock for the same reason as in OnSessionEnded.
    AlertTextHandler handler;
    {
        std::lock_guard lock(AlertMutex());
        handler = AlertHandler();
    }
    // A refusal without a text still tells the player something: the key of the shell's generic message.
    const std::string& shown = message.empty() ? std::string(RequestFailedTextKey) : message;
    if (handler) {
        handler(shown, nullptr, true);
    } else {
        engine::Log::Warning("[Network] " + shown);
    }
}

PlayerManager* NetworkManager::GetPlayerManager() const {
    // Looked up on each call, because a logout empties the registry; the result can be null and
    // should not be kept across a co_await.
    return framework::core::ServiceLocator::Get<PlayerManager>("default");
}

std::shared_ptr<PlayerModel> NetworkManager::Player() const {
    auto* players = GetPlayerManager();
    // The shared pointer keeps the model alive for its holder even if the manager of players goes
    // away meanwhile.
    return players ? players->Player() : nullptr;
}

std::shared_ptr<NetworkManager> NetworkManager::KeepAlive() {
    // Gives null when no shared_ptr owns this object, where shared_from_this would throw.
    // Coroutines hold the result in a local, so a shared manager cannot be destroyed while they
    // are suspended.
    return weak_from_this().lock();
}

void NetworkManager::SavePlayer() {
    if (auto* players = GetPlayerManager()) {
        players->Save();
    }
}

void NetworkManager::Initialize(std::string gameplayUrl, std::string sdkUrl, std::string socketUrl,
                                std::string gameId, std::string maintenanceUrl) {
    _gameplayUrl = std::move(gameplayUrl);
    _sdkUrl = std::move(sdkUrl);
    _socketUrl = std::move(socketUrl);
    _gameId = std::move(gameId);
    _maintenanceUrl = std::move(maintenanceUrl);
    // On a second call the earlier subscription is removed first; otherwise one link would reach
    // OnDeeplink twice.
    if (_deeplinkSubscription != 0) {
        engine::os::DeepLinks::Unsubscribe(_deeplinkSubscription);
    }
    // Exactly one of the two ways back is used. For a shared manager raw is null, so once it is
    // destroyed the callbacks do nothing; a manager without a shared owner is reached through raw.
    // A strong pointer here would let the callbacks keep the manager alive.
    std::weak_ptr<NetworkManager> weak = weak_from_this();
    NetworkManager* raw = weak.expired() ? this : nullptr;
    // Built from the members, so the addresses above must be assigned first.
    RequestSession::Set(std::make_shared<PlayerRequestSession>(_gameplayUrl, _sdkUrl, [weak, raw] {
        if (auto self = weak.lock()) {
            self->OnSessionEnded();
        } else if (raw) {
            raw->OnSessionEnded(); // not shared: it outlives its requests
        }
    }));
    _deeplinkSubscription = engine::os::DeepLinks::Subscribe([weak, raw](const std::string& link) {
        if (auto self = weak.lock()) {
            self->OnDeeplink(link);
        } else if (raw) {
            raw->OnDeeplink(link); // not shared: the destructor unsubscribes it
        }
    });
}

// ---- maintenance and version ----

engine::Task<bool> NetworkManager::CheckMaintenanceMode() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::CheckMaintenanceModeRequest(_maintenanceUrl).Request();
    // A failed check gives false, just like a server that is not in maintenance, so an unreachable
    // maintenance address does not shut players out.
    co_return HasData(envelope) && envelope->data->enabled;
}

engine::Task<bool> NetworkManager::CheckVersion() {
    auto keep = KeepAlive();
    // Without a stored version code the server is asked about version 0.
    int versionCode = engine::os::Preferences::GetInt("VERSION_CODE", 0);
    auto envelope = co_await ::game::net::CheckVersionRequest(_gameplayUrl, versionCode).Request();
    // As with maintenance, a failed request gives false and does not force an update.
    co_return HasData(envelope) && envelope->data->force_update;
}

// ---- anonymous login ----

engine::Task<bool> NetworkManager::LoginAsAnonymous() {
    // Registers the device for an anonymous key, trades the key for tokens, then loads the profile
    // and the configuration. Each step needs the result of the one before, so the first failure
    // ends the login and is reported through OnLoginComplete.
    auto keep = KeepAlive();
    LoginRun running(_loginsRunning);
    auto player = Player();
    if (!player) {
        engine::Log::Error("[Network] No session is registered; the login cannot start");
        co_return false;
    }
    player->loginType = LoginType::Anonymous;
    auto registered =
        co_await ::game::net::RegisterAsAnonymousRequest(_sdkUrl, engine::os::DeviceId::Get(), _gameId)
            .Request();
    if (!HasData(registered)) {
        OnLoginComplete.Invoke(false);
        co_return false;
    }
    // Kept in the model as well as used for the next request, so SavePlayer below finds it there
    // along with the tokens.
    player->anonymousKey = registered->data->AnonymousKey;
    auto login =
        co_await ::game::net::LoginAsAnonymousRequest(_sdkUrl, player->anonymousKey, _gameId).Request();
    if (!HasData(login)) {
        OnLoginComplete.Invoke(false);
        co_return false;
    }
    player->accessToken = login->data->access_token;
    player->refreshToken = login->data->refresh_token;
    // Saved before the profile is fetched, so the new tokens remain stored even when a later step
    // fails.
    SavePlayer();
    bool fetched = co_await GetPlayerData();
    if (!fetched) {
        OnLoginComplete.Invoke(false);
        co_return false;
    }
    bool configured = co_await GetGameConfigData();
    OnLoginComplete.Invoke(configured);
    co_return configured;
}

// ---- browser login ----

engine::Task<bool> NetworkManager::LoginAsORE(LoginType platform) {
    auto keep = KeepAlive();
    if (auto player = Player()) {
        player->loginType = platform;
        if (platform == LoginType::Google) {
            // The account service's page takes the token in its query (its contract); OpenUrl never logs the
            // query, and neither does this.
            std::string url = _sdkUrl + "/auth/ore?provider=google&access_token=" +
                              engine::net::Url::EscapeQueryValue(player->accessToken.value_or("")) +
                              "&game_id=" + engine::net::Url::EscapeQueryValue(_gameId);
            LoginWithOre(std::move(url));
        }
    }
    // True does not mean the player is logged in. The browser login ends later, when its deep link
    // arrives, and its outcome comes through OnOreLoginComplete.
    co_return true;
}

void NetworkManager::LoginWithOre(std::string url) {
    // The flag is set only when the browser opened; if it did not, OnDeeplink goes on ignoring
    // links.
    if (engine::os::OpenUrl::Open(url)) {
        _browserLoginPending = true;
    }
}

void NetworkManager::OnDeeplink(std::string deepLink) {
    // Only the return of a browser login that this client started, and only to one of our own servers.
    if (!_browserLoginPending) {
        return;
    }
    auto base = DeeplinkAddress::Accept(deepLink, DeeplinkScheme, {_gameplayUrl, _sdkUrl});
    // A link that is not accepted leaves the login pending, so the right one can still complete it
    // afterwards.
    if (!base) {
        return;
    }
    // Cleared before anything else happens, so the same link delivered again does not start a
    // second callback request.
    _browserLoginPending = false;
    if (OnReceiveDeeplinkSuccess.HasSubscribers()) {
        OnReceiveDeeplinkSuccess.Invoke();
    }
    // The returned task is not kept; success or failure is learned from OnOreLoginComplete.
    RunAuthCallback(std::move(*base));
}

engine::Task<void> NetworkManager::RunAuthCallback(std::string base) {
    auto keep = KeepAlive();
    LoginRun running(_loginsRunning);
    auto envelope = co_await ::game::net::AuthCallbackRequest(base).Request();
    // Fetched after the await, not before, so the tokens go to the player registered now and a
    // session that vanished meanwhile ends the login.
    auto player = Player();
    if (!HasData(envelope) || !player) {
        OnOreLoginComplete.Invoke(false);
        co_return;
    }
    player->anonymousKey = std::string();
    player->accessToken = envelope->data->access_token;
    player->refreshToken = envelope->data->refresh_token;
    // Saved before the profile request, so a failure there does not lose the new tokens.
    SavePlayer();
    // The new tokens belong to another account: its profile, run and configuration replace the old ones,
    // as after the anonymous login, before anyone is told the login succeeded.
    bool fetched = co_await GetPlayerData();
    if (!fetched) {
        OnOreLoginComplete.Invoke(false);
        co_return;
    }
    bool configured = co_await GetGameConfigData();
    OnOreLoginComplete.Invoke(configured);
}

void NetworkManager::OnSafeBrowsingFinished(std::shared_ptr<void> browser) {
    if (OnCloseBrowser.HasSubscribers()) {
        OnCloseBrowser.Invoke();
    }
    // Released after the event, so subscribers still find the view in place while they run.
    webView.reset();
}

// ---- web-build token login ----

void NetworkManager::LoginOreWebGLSuccess(std::string token) {
    RunWebToken(std::move(token));
}

engine::Task<void> NetworkManager::RunWebToken(std::string token) {
    // Starts from a token that the web page already holds, so there is no request to obtain one;
    // the refresh token is left as it was. Profile, configuration and account details follow in
    // that order, and a failure of either of the first two ends the login.
    auto keep = KeepAlive();
    LoginRun running(_loginsRunning);
    auto player = Player();
    if (!player) {
        OnOreLoginComplete.Invoke(false);
        co_return;
    }
    player->accessToken = std::move(token);
    SavePlayer();
    bool fetched = co_await GetPlayerData();
    if (!fetched) {
        OnOreLoginComplete.Invoke(false);
        co_return;
    }
    bool configured = co_await GetGameConfigData();
    if (!configured) {
        OnOreLoginComplete.Invoke(false);
        co_return;
    }
    // GetUserOREInfo returns true whether or not its requests succeed, so missing account details
    // do not fail the login.
    bool info = co_await GetUserOREInfo();
    OnOreLoginComplete.Invoke(info);
}

void NetworkManager::LoginAsGuest() {
    // Reports success at once, with no request and no change to the player.
    OnOreLoginComplete.Invoke(true);
}

engine::Task<bool> NetworkManager::GetUserOREInfo() {
    auto keep = KeepAlive();
    auto info = co_await ::game::net::GetUserOREInfoRequest(_sdkUrl).Request();
    // Name and id are replaced only when the reply carries data; otherwise the earlier ones stay.
    if (HasData(info)) {
        if (auto player = Player()) {
            player->playerName = info->data->UserName;
            player->id = info->data->UserId;
            SavePlayer();
        }
    }
    auto avatar = co_await ::game::net::GetUserOREAvartarRequest(_sdkUrl).Request();
    if (avatar && avatar->success) {
        SavePlayer();
    }
    co_return true;
}

// ---- player and tokens ----

engine::Task<bool> NetworkManager::GetPlayerData() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GetCurrentUserInfoRequest(_gameplayUrl).Request();
    // Looked up after the await because this is a bare pointer: a logout during the request clears
    // the registry and could leave an earlier one dangling.
    auto* players = GetPlayerManager();
    if (!HasData(envelope) || !players) {
        co_return false;
    }
    // The reply fills both the player model and the manager's network copy before Save, so what is
    // stored reflects both.
    PlayerModel::ToModel(*envelope->data, players->Player());
    players->SetPlayerNetwork(*envelope->data);
    players->Save();
    co_return true;
}

engine::Task<bool> NetworkManager::RefreshLoginToken() {
    auto keep = KeepAlive();
    auto player = Player();
    if (!player) {
        co_return false;
    }
    auto envelope = co_await ::game::net::RefreshTokenRequest(_gameplayUrl, player->refreshToken).Request();
    // The request can outlast the session, so the player is looked up again; a null here discards
    // the new tokens.
    player = Player();
    // On failure the model keeps its old tokens untouched.
    if (!HasData(envelope) || !player) {
        co_return false;
    }
    player->accessToken = envelope->data->access_token;
    player->refreshToken = envelope->data->refresh_token;
    SavePlayer();
    co_return true;
}

engine::Task<bool> NetworkManager::GetGameConfigData() {
    auto keep = KeepAlive();
    auto envelope = co_await ::game::net::GameConfigRequest(_gameplayUrl).Request();
    // Success is asked through IsSuccess() here and not through the success member that HasData
    // reads.
    if (!envelope || !envelope->IsSuccess() || !envelope->data) {
        co_return false;
    }
    // The holder is optional: without one the configuration is dropped with a warning, yet the
    // result is still true, so a login does not fail for it.
    if (auto* holder = framework::core::ServiceLocator::Get<IGameDataHolder>("default")) {
        holder->SetGameConfig(*envelope->data);
    } else {
        engine::Log::Warning(
            "[Network] No game data holder is registered; the game configuration is dropped");
    }
    co_return true;
}

} // namespace game::net
