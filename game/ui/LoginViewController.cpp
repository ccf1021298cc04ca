/*
 * Drives the login by requests whose results come back as events. Initialize leads to
 * OnGuestLogin, which ends once the request is sent; OnLoginComplete then sets _isReady, and only
 * with that flag does a tap start the fade to the next screen. AddListener must therefore have run
 * before a request goes out, or its result is missed. The busy state is not kept here but in the
 * ViewManager, where it blocks new logins and the quit question. The session-ended note is static,
 * so it carries over from one MainMenu scene to the next.
 */
#include "game/ui/LoginViewController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/os/OpenUrl.h"
#include "engine/os/Preferences.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Input.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using engine::os::Preferences;
using framework::core::ServiceLocator;

namespace {

game::net::NetworkManager* Network() {
    return ServiceLocator::Get<game::net::NetworkManager>("default");
}

// Set when a session ended: the next login screen says so before it logs in again.
bool& SessionEndedPending() {
    // A function static belongs to no controller, so it outlives the scene load between
    // ReturnAfterSessionEnded and the next Initialize. Callers read and write it through the
    // returned reference.
    static bool pending = false;
    return pending;
}

} // namespace

std::string LoginViewController::Localized(const char* key) {
    std::string text = LanguageManager::GetResourceByKey(key);
    // A key with no text is shown as itself, so the player sees "mainmenu_login_failed" rather
    // than an empty alert.
    return text.empty() ? key : text;
}

std::string LoginViewController::StoreAddressKey() {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::Android:
        return GameConstant::ANDROID_STORE;
    case engine::RuntimePlatform::IPhone:
        return GameConstant::IOS_STORE;
    // Platforms other than Android and iPhone share the desktop entry.
    default:
        return GameConstant::DESKTOP_STORE;
    }
}

// The two login switches only take effect on the buttons in Initialize, so the parts have to be
// set before the view is shown.
void LoginViewController::SetParts(const Parts& parts) {
    _waxButton = parts.waxButton;
    _storeButton = parts.storeButton;
    _waxLogin = parts.waxLogin;
    _storeLogin = parts.storeLogin;
    _loadingWattingView = parts.loadingWattingView;
    _cancelBrowserButton = parts.cancelBrowserButton;
    _versionDisplayTxt = parts.versionDisplayTxt;
    _tapToPlayTxt = parts.tapToPlayTxt;
    _blackFrameCanvas = parts.blackFrameCanvas;
    _maintenanceDialog = parts.maintenanceDialog;
}

void LoginViewController::Awake() {
    _networkCheck = ServiceLocator::Get<NetworkCheck>("default");
}

NetworkCheck* LoginViewController::Watcher() {
    // Looks again when Awake found nothing, so a watcher registered later is still picked up.
    if (!_networkCheck) {
        _networkCheck = ServiceLocator::Get<NetworkCheck>("default");
    }
    return _networkCheck.Get();
}

void LoginViewController::AddListener() {
    if (auto* network = Network()) {
        // The tokens are the only way back to these subscriptions. A second call without
        // RemoveListener between would overwrite them and leave the first pair subscribed.
        _loginToken = network->OnLoginComplete.Subscribe([this](bool ok) { OnLoginComplete(ok); });
        _oreLoginToken = network->OnOreLoginComplete.Subscribe([this](bool ok) { OnOreLoginComplete(ok); });
    }
}

void LoginViewController::RemoveListener() {
    if (auto* network = Network()) {
        network->OnLoginComplete.Unsubscribe(_loginToken);
        network->OnOreLoginComplete.Unsubscribe(_oreLoginToken);
    }
}

bool LoginViewController::IsBusy() const {
    ViewManager* views = ViewManager::Instance();
    // Without a view manager nothing counts as busy, and SetBusy has no effect.
    return views && views->IsPendingShowView();
}

void LoginViewController::SetBusy(bool busy) {
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(busy);
    }
}

void LoginViewController::ShowWaiting(bool show, bool browser) {
    if (auto* waiting = _loadingWattingView.Get()) {
        waiting->SetActive(show);
    }
    if (auto* cancel = _cancelBrowserButton.Get()) {
        // The cancel button needs both flags: ShowWaiting(true) shows the overlay alone,
        // ShowWaiting(true, true) adds the button, and ShowWaiting(false) hides both.
        cancel->GetGameObject()->SetActive(show && browser);
    }
}

bool LoginViewController::Initialize() {
    if (auto* button = _waxButton.Get()) {
        button->SetInteractable(_waxLogin);
    }
    if (auto* button = _storeButton.Get()) {
        button->SetInteractable(_storeLogin);
    }
    // Without a watcher nothing can tell the connection is down; the requests themselves then fail.
    NetworkCheck* watcher = Watcher();
    if (watcher && !watcher->IsConneted()) {
        watcher->ReCheckNetwork();
        // Returns before the blinking and the login start, so a showing without a connection sends
        // no request.
        return false;
    }
    _flipCoroutine = StartRoutine(Blink());
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    ViewManager* views = ViewManager::Instance();
    // The note is used up only when a view manager can show it; otherwise it stays set. It comes
    // before the logged-in test, and the new login waits until the player closes the message.
    if (SessionEndedPending() && views) {
        SessionEndedPending() = false;
        // The alert may be closed after this view has gone, so its callback holds a reference it
        // can test instead of a bare pointer.
        engine::Ref<LoginViewController> self(this);
        views->ShowAlertText(
            Localized(SessionEndedTextKey),
            [self] {
                if (self) {
                    self->OnGuestLogin();
                }
            },
            false);
    } else if (holder && holder->IsLogin()) {
        Close();
        if (views) {
            views->ShowViewByName("main_menu_view");
        }
    } else {
        OnGuestLogin();
    }
    if (auto* version = _versionDisplayTxt.Get()) {
        version->SetText(Preferences::GetString(GameConstant::VERSION_CODE_DISPLAY, ""));
    }
    return true;
}

engine::Routine LoginViewController::Blink() {
    while (true) {
        // The wait comes first, so the prompt keeps its state for half a second and a full on-off
        // cycle takes one second. Stopping the routine leaves the prompt as it was last toggled.
        co_await engine::WaitForSeconds(BlinkSeconds);
        if (auto* text = _tapToPlayTxt.Get()) {
            text->GetGameObject()->SetActive(!text->GetGameObject()->ActiveSelf());
        }
    }
}

engine::Task<void> LoginViewController::OnGuestLogin() {
    if (IsBusy()) {
        co_return;
    }
    // Cleared before the first wait, because a tap starts a new login while this is true. Taps
    // made during the checks therefore do nothing.
    _loginFailed = false;
    // The checks may take as long as the request time-out: show that something is going on.
    ShowWaiting(true);
    bool maintenance = co_await CheckMaintenance();
    if (maintenance) {
        ShowWaiting(false);
        co_return;
    }
    bool update = co_await CheckUpdate();
    if (update) {
        ShowWaiting(false);
        co_return;
    }
    // Both checks answer false when there is no network facade, so its absence gets this far and
    // is handled here. It goes through OnLoginComplete like any failed login, which hides the
    // overlay, shows the alert and allows a retry by tap.
    auto* network = Network();
    if (!network) {
        engine::Log::Error("No network facade is registered; the login cannot start");
        OnLoginComplete(false);
        co_return;
    }
    network->LoginAsAnonymous();
    SetBusy(true);
    ShowWaiting(true);
}

engine::Task<bool> LoginViewController::BlockingCheck(engine::Task<bool> check, const char* textKey,
                                                      std::function<void()> onClose) {
    // The check is already made by the caller; this only waits for its answer. The answer is
    // returned unchanged, so OnGuestLogin stops on true even if no view manager was there to show
    // the alert.
    bool blocked = co_await check;
    if (blocked) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(Localized(textKey), std::move(onClose), false);
        }
    }
    co_return blocked;
}

engine::Task<bool> LoginViewController::CheckMaintenance() {
    auto* network = Network();
    if (!network) {
        co_return false;
    }
    engine::Task<bool> check =
        BlockingCheck(network->CheckMaintenanceMode(), "mainmenu_under_maintenance", &QuitGame);
    co_return co_await check;
}

engine::Task<bool> LoginViewController::CheckUpdate() {
    auto* network = Network();
    if (!network) {
        co_return false;
    }
    engine::Task<bool> check =
        BlockingCheck(network->CheckVersion(), "mainmenu_new_update_available", &GoStoreUpgrade);
    co_return co_await check;
}

void LoginViewController::OnLoginComplete(bool success) {
    // The busy flag and the overlay are cleared for both outcomes, since after a failure the
    // screen must be free for the tap that tries again.
    SetBusy(false);
    ShowWaiting(false);
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (holder) {
        holder->SetIsGuest(false);
        holder->SetIsLogin(success);
    }
    if (!success) {
        // Lets OnPointerClick start OnGuestLogin again; the next attempt resets it.
        _loginFailed = true;
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(Localized("mainmenu_login_failed"));
        }
        return;
    }
    // Set before the catalogues are loaded, so the player can tap on while they are still coming
    // in.
    _isReady = true;
    LoadCatalogues();
}

engine::Task<void> LoginViewController::LoadCatalogues() {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (!holder) {
        co_return;
    }
    // Both start at once; neither holds up the tap.
    engine::Task<bool> pets = holder->InitPetGenesisData();
    engine::Task<void> charms = holder->InitCharmGenesisData();
    bool failed = false;
    // An exception from the pets load is held here so that the charms load is still awaited. If
    // pets throws, the error is logged, charms finishes, and the player gets one alert for both.
    try {
        co_await pets;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[Login] ") + error.what());
        failed = true;
    }
    co_await charms;
    // Fetched again because the holder may have changed during the waits. The charms task returns
    // no value, so a missing list is what shows that its load failed.
    holder = IScreenDataHolder::Get();
    if (failed || !holder || !holder->ListCharmGenesisModels()) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(Localized("mainmenu_game_data_failed"), {}, true);
        }
    }
}

void LoginViewController::OnPlaformLogin() {
    if (IsBusy()) {
        return;
    }
    auto* network = Network();
    if (!network) {
        return;
    }
    network->LoginAsORE(game::net::LoginType::Google);
    // Marks the wait as one the player may cancel; OnOreLoginComplete clears it when the result
    // arrives.
    _browserLoginRunning = true;
    SetBusy(true);
    ShowWaiting(true, true);
}

void LoginViewController::OnCancelBrowserLogin() {
    // An anonymous login uses the same busy flag and overlay. Without this test a cancel could
    // clear them while that login is still running.
    if (!_browserLoginRunning) {
        return;
    }
    _browserLoginRunning = false;
    SetBusy(false);
    ShowWaiting(false);
}

// The result of the browser login. Unlike the anonymous one it needs no tap: success closes this
// view and opens the menu directly, and _isReady is not touched.
void LoginViewController::OnOreLoginComplete(bool success) {
    _browserLoginRunning = false;
    SetBusy(false);
    ShowWaiting(false);
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (holder) {
        holder->SetIsGuest(false);
        holder->SetIsLogin(success);
    }
    if (!success) {
        if (ViewManager* views = ViewManager::Instance()) {
            views->ShowAlertText(Localized("mainmenu_browser_login_failed"));
        }
        return;
    }
    // The new account's catalogues, as after the anonymous login; the menu does not wait for them.
    LoadCatalogues();
    Close();
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("main_menu_view");
    }
}

void LoginViewController::ReturnAfterSessionEnded() {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    // The login flag is cleared just below, so when several requests report the same lost session,
    // only the first call loads the scene and the others return here.
    if (!holder || !holder->IsLogin()) {
        return;
    }
    holder->SetIsLogin(false);
    // Must be set before the load starts, because without a bar the scene loads at once.
    SessionEndedPending() = true;
    LoadingProgressBar::LoadSceneThroughBar("MainMenu");
}

void LoginViewController::GetMessageLoginSuccess(const std::string& token) {
    if (auto* network = Network()) {
        network->LoginOreWebGLSuccess(token);
    }
}

bool LoginViewController::CheckIsShowedTutorial() const {
    // A missing entry reads as 0 and counts as not shown, so a first run goes to the tutorial; 1
    // or more goes to the menu. The key must keep this exact spelling to match values already
    // stored.
    return Preferences::GetInt("IsShowedTutorital", 0) > 0;
}

void LoginViewController::OnPointerClick(engine::ui::PointerEventData&) {
    if (!_isReady) {
        // After a failed login a tap starts it again, once the alert that told it has gone.
        if (_loginFailed && !IsBusy()) {
            OnGuestLogin();
        }
        return;
    }
    // A second tap during the 0.7 s fade would start another fade and open the next screen twice.
    if (_isFading) {
        return;
    }
    // From here the prompt no longer blinks while the screen darkens.
    StopRoutine(_flipCoroutine);
    if (auto* audio = ServiceLocator::Get<AudioManager>("default")) {
        audio->PlayAudio("menu_taptoplay", false, false);
    }
    if (!CheckIsShowedTutorial()) {
        StartFadeBlackFrame([this] { ShowTutorialScreen(); });
    } else {
        StartFadeBlackFrame([this] { ShowMenuView(); });
    }
}

void LoginViewController::StartFadeBlackFrame(std::function<void()> onFadeComplete) {
    engine::ui::CanvasGroup* frame = _blackFrameCanvas.Get();
    // With no frame to fade, the next step runs at once, so the player still gets on.
    if (!frame) {
        if (onFadeComplete) {
            onFadeComplete();
        }
        return;
    }
    _isFading = true;
    frame->GetGameObject()->SetActive(true);
    frame->SetAlpha(0);
    engine::tween::To(
        frame, [frame] { return frame->Alpha(); }, [frame](float a) { frame->SetAlpha(a); }, 1.0f,
        FadeSeconds)
        .SetTarget(frame)
        .OnComplete([this, frame, onFadeComplete = std::move(onFadeComplete)] {
            // The frame is hidden and reset and _isFading is cleared before the callback runs,
            // because the callback may close this view or load another scene.
            frame->GetGameObject()->SetActive(false);
            frame->SetAlpha(0);
            _isFading = false;
            if (onFadeComplete) {
                onFadeComplete();
            }
        });
}

void LoginViewController::ShowMenuView() {
    Close();
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowViewByName("main_menu_view");
    }
}

void LoginViewController::ShowTutorialScreen() {
    // The bar fills first and then loads the scene; with no bar registered the scene loads
    // directly.
    LoadingProgressBar::LoadSceneThroughBar("Tutorial");
}

void LoginViewController::LoadSceneTutorial(const std::string&) {
    engine::SceneManager::LoadScene("Tutorial");
}

void LoginViewController::ShowQuitGameConfirmDialog() {
    if (ViewManager* views = ViewManager::Instance()) {
        views->ShowConfirmtUI(Localized("mainmenu_quit_game_confirm_tittle"), "",
                              [] { engine::Application::Quit(); });
    }
}

void LoginViewController::QuitGame() {
    engine::Application::Quit();
}

void LoginViewController::GoStoreUpgrade() {
    // StoreAddressKey gives the name of a preference, not an address, so a second lookup is
    // needed. The game quits whether or not an address is found, since this version may not go on.
    std::string address = Preferences::GetString(StoreAddressKey(), "");
    if (address.empty()) {
        engine::Log::Warning("No store address is kept for this platform; the game quits without one");
    } else {
        engine::os::OpenUrl::Open(address);
    }
    QuitGame();
}

void LoginViewController::Update() {
    // Escape is ignored while busy, so the quit question does not open over a login under way.
    if (engine::ui::Input::GetKeyDown(engine::ui::KeyCode::Escape) && !IsBusy()) {
        // Taken: the question's own Escape handler, later in this frame, must not close it at once.
        engine::ui::Input::ResetInputAxes();
        ShowQuitGameConfirmDialog();
    }
}

void LoginViewController::Reflect(engine::Visitor& visitor) {
    // The base's fields go first, then the two switches and the scene references. The network
    // watcher is left out because Watcher looks it up at run time, and so are the flags and tokens
    // of the current run.
    ViewBase::Reflect(visitor);
    visitor.Field("_waxLogin", _waxLogin);
    visitor.Field("_storeLogin", _storeLogin);
    visitor.Field("_waxButton", _waxButton);
    visitor.Field("_storeButton", _storeButton);
    visitor.Field("_loadingWattingView", _loadingWattingView);
    visitor.Field("_cancelBrowserButton", _cancelBrowserButton);
    visitor.Field("_versionDisplayTxt", _versionDisplayTxt);
    visitor.Field("_tapToPlayTxt", _tapToPlayTxt);
    visitor.Field("_blackFrameCanvas", _blackFrameCanvas);
    visitor.Field("_maintenanceDialog", _maintenanceDialog);
}

} // namespace game::ui
