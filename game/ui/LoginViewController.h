#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/NewButton.h"
#include "game/ui/ViewBase.h"

namespace game::ui {

// "login_view", the first screen of "MainMenu". Each showing checks the connection; a player already logged
// in this run goes straight on to the main menu; otherwise it asks about maintenance and a forced update and
// logs in anonymously. After a login the player taps the screen: it fades to black and opens the main menu,
// or on the first run loads "Tutorial". A failed login is told in an alert, and a tap then tries again.
class LoginViewController : public ViewBase, public engine::ui::IPointerClickHandler {
public:
    bool Initialize() override;
    void AddListener() override;
    void RemoveListener() override;

    // The anonymous road: maintenance, forced update, then the login (its result comes through the network
    // facade's event).
    engine::Task<void> OnGuestLogin();
    // The browser login button.
    void OnPlaformLogin();
    // The cancel button of the waiting overlay during a browser login: the player may give up waiting for the
    // browser. A link that still comes back later is taken as usual.
    void OnCancelBrowserLogin();
    // Called by name by a hosting web page with a login token.
    void GetMessageLoginSuccess(const std::string& token);
    engine::Task<bool> CheckMaintenance();
    engine::Task<bool> CheckUpdate();
    bool CheckIsShowedTutorial() const;
    void ShowQuitGameConfirmDialog();
    static void QuitGame();
    // Opens the store address kept for the running platform, then quits.
    static void GoStoreUpgrade();
    void StartFadeBlackFrame(std::function<void()> onFadeComplete);
    void ShowMenuView();
    void ShowTutorialScreen();
    void LoadSceneTutorial(const std::string& hubID);

    void OnLoginComplete(bool success);
    void OnOreLoginComplete(bool success);
    // The game server no longer knows the session: back to the login screen of a fresh "MainMenu", which
    // tells the player and, once they close the message, logs in again. Nothing while no one is logged in
    // (a login under way reports its own result).
    static void ReturnAfterSessionEnded();
    static constexpr const char* SessionEndedTextKey = "mainmenu_session_ended";

    // The preference holding the store address of the running platform.
    static std::string StoreAddressKey();
    static constexpr float BlinkSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.7f;

    bool IsReady() const { return _isReady; }
    bool LoginFailed() const { return _loginFailed; }

    // Scene set-up.
    struct Parts {
        NewButton* waxButton = nullptr;
        NewButton* storeButton = nullptr;
        bool waxLogin = true;
        bool storeLogin = false;
        engine::GameObject* loadingWattingView = nullptr;
        NewButton* cancelBrowserButton = nullptr;
        engine::ui::Text* versionDisplayTxt = nullptr;
        engine::ui::Text* tapToPlayTxt = nullptr;
        engine::ui::CanvasGroup* blackFrameCanvas = nullptr;
        AlertDialog* maintenanceDialog = nullptr;
    };
    void SetParts(const Parts& parts);
    NewButton* WaxButton() const { return _waxButton.Get(); }
    engine::GameObject* WaitingView() const { return _loadingWattingView.Get(); }
    engine::ui::Text* TapToPlayText() const { return _tapToPlayTxt.Get(); }

    void Awake() override;
    void Update() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine Blink();
    void ShowWaiting(bool show, bool browser = false);
    void SetBusy(bool busy);
    bool IsBusy() const;
    NetworkCheck* Watcher();
    // Starts the catalogue loads; tells the player when one fails.
    engine::Task<void> LoadCatalogues();
    // Awaits a check that may block the road; when it does, shows the key's text with the close action.
    // A member, so that it ends with the screen and never shows its alert in a later scene.
    engine::Task<bool> BlockingCheck(engine::Task<bool> check, const char* textKey,
                                     std::function<void()> onClose);
    static std::string Localized(const char* key);

    bool _waxLogin = true;
    bool _storeLogin = false;
    engine::Ref<NewButton> _waxButton;
    engine::Ref<NewButton> _storeButton;
    engine::Ref<engine::GameObject> _loadingWattingView;
    engine::Ref<NewButton> _cancelBrowserButton;
    engine::Ref<engine::ui::Text> _versionDisplayTxt;
    engine::Ref<engine::ui::Text> _tapToPlayTxt;
    engine::Ref<engine::ui::CanvasGroup> _blackFrameCanvas;
    engine::Ref<AlertDialog> _maintenanceDialog;
    engine::Ref<NetworkCheck> _networkCheck;
    engine::RoutineHandle _flipCoroutine;
    bool _isReady = false;
    bool _loginFailed = false;
    bool _isFading = false;
    bool _browserLoginRunning = false;
    int _loginToken = 0;
    int _oreLoginToken = 0;
};

MENAGERIE_TYPE(LoginViewController, "game::ui::LoginViewController", ViewBase)

} // namespace game::ui
