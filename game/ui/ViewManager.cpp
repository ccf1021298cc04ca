/*
 * Passes requests from the rest of the client on to the screens and popups of the scene, through
 * references wired at set-up or filled by Reflect. Each reference is tested before use, so a
 * request for a screen or popup the scene lacks does not reach anything. The alert, the
 * confirmation and the settings screen raise the shared pending flag before they show; the methods
 * here only raise it, and it stays up until someone calls SetPendingShowViewStatus(false). Screens
 * reached by name are cast to the interface a request needs, so a screen of another type under
 * that name is passed over.
 */
#include "game/ui/ViewManager.h"

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IBattleView.h"
#include "game/ui/IResultView.h"
#include "game/ui/IShopPhaseView.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

using engine::GameObject;
using engine::Vector3;

ViewManager* ViewManager::Instance() {
    return _instance.Get();
}

void ViewManager::Awake() {
    // A view manager of an unloaded scene was destroyed with it, so the next scene's takes over.
    if (_instance && _instance.Get() != this) {
        // A second manager gives way while the first is alive and leaves _instance alone, so
        // callers keep the views and popups already registered.
        engine::Destroy(this);
        return;
    }
    _instance = this;
}

void ViewManager::Start() {
    // An unknown name shows nothing. The first screen is shown without being stored in
    // _currentView, so CloseCurrentView does not act on it.
    if (ViewBase* first = GetViewByName(_firstActiveView)) {
        first->Show();
    }
    // Drops overlay entries with no live object behind them. This runs once, so IsShowingOverlayUI
    // still tests each entry for objects destroyed later.
    std::erase_if(_overlayUIs, [](const engine::Ref<GameObject>& o) { return !o; });
}

ViewBase* ViewManager::GetViewByName(const std::string& viewName) const {
    for (const auto& view : _views) {
        // Entries are tried in the order they were added, so with duplicate names the earlier one
        // wins; destroyed screens are skipped.
        if (view && view->ViewName() == viewName) {
            return view.Get();
        }
    }
    return nullptr;
}

void ViewManager::ShowViewByName(const std::string& viewName) {
    ViewBase* view = GetViewByName(viewName);
    // Set before Show, so code that runs during the activation already sees this screen as
    // current. The previous screen is not closed here: call CloseCurrentView first, because after
    // this line the manager no longer remembers it.
    _currentView = view;
    if (view) {
        view->Show();
    }
}

void ViewManager::CloseCurrentView() {
    if (ViewBase* view = _currentView.Get()) {
        // _currentView is kept, so CurrentView still returns the screen after it was closed.
        view->Close();
    }
}

bool ViewManager::IsShowingOverlayUI() const {
    if (_isPendingShowView) {
        return true;
    }
    for (const auto& overlay : _overlayUIs) {
        // Only the object's own active flag counts, so an active overlay under an inactive parent
        // still reports busy.
        if (overlay && overlay->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

bool ViewManager::IsShowingConfirmDialog() const {
    return _confirmDialog && _confirmDialog->IsShowing();
}

void ViewManager::ShowAlertText(const std::string& text, std::function<void()> closeAction, bool autoClose) {
    AlertDialog* alert = _alertDialog.Get();
    // Leaving before the flag is raised matters: with no dialog to close, the client would stay
    // busy. The close action is then dropped without being run.
    if (!alert) {
        return;
    }
    SetPendingShowViewStatus(true);
    if (auto* audio = framework::core::ServiceLocator::Get<AudioManager>("default")) {
        audio->PlayUIAudio("notification_popup");
    }
    std::string translated = LanguageManager::GetResourceByKey(text);
    alert->Show(translated.empty() ? text : translated, std::move(closeAction), autoClose);
}

void ViewManager::ShowConfirmtUI(const std::string& content, const std::string& description,
                                 std::function<void()> yesAction, std::function<void()> noAction) {
    ConfirmDialog* confirm = _confirmDialog.Get();
    // This test must come before the flag is raised, since the flag itself makes
    // IsShowingOverlayUI true. A confirmation asked for right after an alert is therefore dropped,
    // and neither of its actions runs.
    if (!confirm || IsShowingOverlayUI() || confirm->IsShowing()) {
        return;
    }
    SetPendingShowViewStatus(true);
    confirm->Show(content, description, std::move(yesAction), std::move(noAction));
}

void ViewManager::ShowTooltipDialog(const std::string& contentKey, const Vector3& pressPosition,
                                    engine::ui::RectTransform* target) {
    if (auto* tooltip = _tooltipDialog.Get()) {
        tooltip->Show(contentKey, pressPosition, target);
    }
}

void ViewManager::HideTooltipDialog() {
    if (auto* tooltip = _tooltipDialog.Get()) {
        tooltip->Hide();
    }
}

void ViewManager::MovePanel(engine::Component* panel, const Vector3& position) {
    if (!panel) {
        return;
    }
    engine::Transform* t = panel->GetTransform();
    // Only x and y follow the request; the panel keeps its own depth.
    t->SetPosition({position.x, position.y, t->Position().z});
}

void ViewManager::ShowPetDetail(const Vector3& position,
                                std::shared_ptr<game::shop::GameplayModel::PetModel> petModel) {
    if (IPetDetailUI* panel = _panelPetDetail.Get()) {
        // The interface is not a Component, so the cast goes through the concrete object. If that
        // is no Component the result is null, MovePanel returns, and the panel is shown where it
        // was.
        MovePanel(dynamic_cast<engine::Component*>(panel), position);
        // The second argument tells the panel whether the point lies right of x = 0: 3 gives true,
        // 0 and -2 give false.
        panel->Show(std::move(petModel), position.x > 0);
    }
}

void ViewManager::HidePetDetail() {
    if (IPetDetailUI* panel = _panelPetDetail.Get()) {
        panel->Hide();
    }
}

void ViewManager::ShowCharmDetail(const Vector3& position,
                                  std::shared_ptr<game::net::CharmModel> charmModel) {
    if (ICharmDetailUI* panel = _charmDetailUI.Get()) {
        MovePanel(dynamic_cast<engine::Component*>(panel), position);
        panel->Show(std::move(charmModel), position.x > 0);
    }
}

void ViewManager::HideCharmDetail() {
    if (ICharmDetailUI* panel = _charmDetailUI.Get()) {
        panel->Hide();
    }
}

void ViewManager::ShowSellPetUI(const engine::Vector2& pos,
                                std::shared_ptr<game::shop::GameplayModel::PetModel> model) {
    if (ISellPetUI* panel = _sellPetUI.Get()) {
        if (auto* component = dynamic_cast<engine::Component*>(panel)) {
            // Unlike MovePanel, this sets the depth to 0 whatever it was before.
            component->GetTransform()->SetPosition({pos.x, pos.y, 0});
        }
        panel->Show(std::move(model));
    }
}

void ViewManager::HideSellPetUI(bool isForce) {
    if (ISellPetUI* panel = _sellPetUI.Get()) {
        // Only a request: the panel's CheckHide receives the force flag and decides.
        panel->CheckHide(isForce);
    }
}

void ViewManager::ShowSettingView() {
    SetPendingShowViewStatus(true);
    if (ViewBase* settings = GetViewByName("settings_view")) {
        settings->Show();
    }
    engine::services::Analytics::LogEvent("settings_click");
}

void ViewManager::ShowWaitingView(bool isShow) {
    if (LoadingNetwork* spinner = _loadingNetwork.Get()) {
        if (isShow) {
            spinner->Show();
        } else {
            spinner->Hide();
        }
    }
}

void ViewManager::SetUnRaycastMask(bool enable, bool forPetCard) {
    // Just the chosen mask is switched; the other one keeps its state.
    GameObject* mask = forPetCard ? _unRaycastMaskForPetCard.Get() : _unRaycastMaskForPetView.Get();
    if (mask) {
        mask->SetActive(enable);
    }
}

void ViewManager::ShowTransactionScreen() {
    if (GameObject* screen = _transactionScreen.Get()) {
        screen->SetActive(true);
    }
}

engine::Task<> ViewManager::ReloadShopView(bool recall) {
    if (auto* shop = dynamic_cast<IShopPhaseView*>(GetViewByName("shop_view"))) {
        co_await shop->ReloadView(recall);
    }
}

void ViewManager::ReloadBattleView(bool recall) {
    if (auto* battle = dynamic_cast<IBattleView*>(GetViewByName("battle_view"))) {
        battle->ReloadView(recall); // runs on by itself; nobody waits for it
    }
}

void ViewManager::SetNextStepSprite(bool isPlaying) {
    if (auto* battle = dynamic_cast<IBattleView*>(GetViewByName("battle_view"))) {
        battle->SetNextStepSprite(isPlaying);
    }
}

void ViewManager::ShowBattleResult(std::shared_ptr<game::net::FightModel> fightModel) {
    ViewBase* view = GetViewByName("result_view");
    if (auto* result = dynamic_cast<IResultView*>(view)) {
        // The data goes in before Show, because activating the screen runs Initialize, which fills
        // it. Show is called through the ViewBase pointer, and a screen that is no IResultView is
        // not shown at all.
        result->SetDataResult(std::move(fightModel));
        view->Show();
    }
}

// _currentView and _isPendingShowView are left out, being state of the running scene and not of
// its set-up.
void ViewManager::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_views", _views);
    visitor.Field("_firstActiveView", _firstActiveView);
    visitor.Field("_panelPetDetail", _panelPetDetail);
    visitor.Field("_charmDetailUI", _charmDetailUI);
    visitor.Field("_sellPetUI", _sellPetUI);
    visitor.Field("_confirmDialog", _confirmDialog);
    visitor.Field("_alertDialog", _alertDialog);
    visitor.Field("_tooltipDialog", _tooltipDialog);
    visitor.Field("_tutorial", _tutorial);
    visitor.Field("_highlightRect", _highlightRect);
    visitor.Field("_unRaycastMaskForPetView", _unRaycastMaskForPetView);
    visitor.Field("_unRaycastMaskForPetCard", _unRaycastMaskForPetCard);
    visitor.Field("_transactionScreen", _transactionScreen);
    visitor.Field("_loadingNetwork", _loadingNetwork);
    visitor.Field("_overlayUIs", _overlayUIs);
}

} // namespace game::ui
