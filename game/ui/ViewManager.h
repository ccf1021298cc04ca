#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/ICharmDetailUI.h"
#include "game/ui/IPetDetailUI.h"
#include "game/ui/ISellPetUI.h"
#include "game/ui/LoadingNetwork.h"
#include "game/ui/TooltipDialog.h"
#include "game/ui/ViewBase.h"

namespace game::net {
struct FightModel;
}

namespace game::ui {

// The screens of one scene, found and opened by view name, and the popups and panels they share. There is
// no navigation history. It also holds the client's one input guard: the busy test IsPendingShowView(),
// which input handlers poll before acting on a tap, a drag or the Escape key.
class ViewManager : public engine::Component {
public:
    // The live view manager of the current scene; none once its scene was unloaded.
    static ViewManager* Instance();

    // The first screen of that exact view name, or none.
    ViewBase* GetViewByName(const std::string& viewName) const;
    template <class T> T* GetViewByName(const std::string& viewName) const {
        return dynamic_cast<T*>(GetViewByName(viewName));
    }
    // Makes the named screen current (also when there is none) and shows it.
    void ShowViewByName(const std::string& viewName);
    void CloseCurrentView();
    ViewBase* CurrentView() const { return _currentView.Get(); }

    // The busy test: the flag, or any overlay object active in itself.
    bool IsPendingShowView() const { return IsShowingOverlayUI(); }
    bool IsShowingOverlayUI() const;
    // One flag, not a counter: the last writer wins.
    void SetPendingShowViewStatus(bool isPending) { _isPendingShowView = isPending; }
    bool IsShowingConfirmDialog() const;

    // Shows the translation of `text` when it is a localization key, else `text` itself.
    void ShowAlertText(const std::string& text, std::function<void()> closeAction = {},
                       bool autoClose = false);
    // Ignored while anything holds the busy test or a confirmation is already showing.
    void ShowConfirmtUI(const std::string& content, const std::string& description,
                        std::function<void()> yesAction = {}, std::function<void()> noAction = {});
    void ShowTooltipDialog(const std::string& contentKey, const engine::Vector3& pressPosition,
                           engine::ui::RectTransform* target);
    void HideTooltipDialog();
    void ShowPetDetail(const engine::Vector3& position,
                       std::shared_ptr<game::shop::GameplayModel::PetModel> petModel);
    void HidePetDetail();
    void ShowCharmDetail(const engine::Vector3& position, std::shared_ptr<game::net::CharmModel> charmModel);
    void HideCharmDetail();
    void ShowSellPetUI(const engine::Vector2& pos,
                       std::shared_ptr<game::shop::GameplayModel::PetModel> model);
    void HideSellPetUI(bool isForce);
    // Shows "settings_view" over the current screen, without making it current.
    void ShowSettingView();
    void ShowWaitingView(bool isShow);
    void SetUnRaycastMask(bool enable, bool forPetCard);
    void ShowTransactionScreen();
    // Awaits the shop-phase screen's reload; completes at once when "shop_view" is another screen.
    engine::Task<> ReloadShopView(bool recall);
    // Starts the battle screen's reload without waiting for it.
    void ReloadBattleView(bool recall);
    void SetNextStepSprite(bool isPlaying);
    void ShowBattleResult(std::shared_ptr<game::net::FightModel> fightModel);

    // Scene set-up.
    void AddView(ViewBase* view) { _views.emplace_back(view); }
    const std::vector<engine::Ref<ViewBase>>& Views() const { return _views; }
    void SetFirstActiveView(std::string viewName) { _firstActiveView = std::move(viewName); }
    void SetAlertDialog(AlertDialog* dialog) { _alertDialog = dialog; }
    void SetConfirmDialog(ConfirmDialog* dialog) { _confirmDialog = dialog; }
    void SetTooltipDialog(TooltipDialog* dialog) { _tooltipDialog = dialog; }
    void SetLoadingNetwork(LoadingNetwork* spinner) { _loadingNetwork = spinner; }
    void SetPetDetailPanel(IPetDetailUI* panel) { _panelPetDetail = panel; }
    void SetCharmDetailPanel(ICharmDetailUI* panel) { _charmDetailUI = panel; }
    void SetSellPetPanel(ISellPetUI* panel) { _sellPetUI = panel; }
    void SetTutorial(engine::Component* tutorial) { _tutorial = tutorial; }
    void SetHighlightRect(engine::ui::RectTransform* rect) { _highlightRect = rect; }
    void SetUnRaycastMasks(engine::GameObject* forPetView, engine::GameObject* forPetCard) {
        _unRaycastMaskForPetView = forPetView;
        _unRaycastMaskForPetCard = forPetCard;
    }
    void SetTransactionScreen(engine::GameObject* screen) { _transactionScreen = screen; }
    engine::GameObject* TransactionScreen() const { return _transactionScreen.Get(); }
    void AddOverlayUI(engine::GameObject* overlay) { _overlayUIs.emplace_back(overlay); }
    size_t OverlayCount() const { return _overlayUIs.size(); }
    AlertDialog* GetAlertDialog() const { return _alertDialog.Get(); }
    ConfirmDialog* GetConfirmDialog() const { return _confirmDialog.Get(); }
    TooltipDialog* GetTooltipDialog() const { return _tooltipDialog.Get(); }
    LoadingNetwork* GetLoadingNetwork() const { return _loadingNetwork.Get(); }

    void Awake() override;
    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    static void MovePanel(engine::Component* panel, const engine::Vector3& position);

    inline static engine::Ref<ViewManager> _instance;

    std::vector<engine::Ref<ViewBase>> _views;
    std::string _firstActiveView;
    engine::Ref<IPetDetailUI> _panelPetDetail;
    engine::Ref<ICharmDetailUI> _charmDetailUI;
    engine::Ref<ISellPetUI> _sellPetUI;
    engine::Ref<ConfirmDialog> _confirmDialog;
    engine::Ref<AlertDialog> _alertDialog;
    engine::Ref<TooltipDialog> _tooltipDialog;
    engine::Ref<engine::Component> _tutorial;
    engine::Ref<engine::ui::RectTransform> _highlightRect;
    engine::Ref<engine::GameObject> _unRaycastMaskForPetView;
    engine::Ref<engine::GameObject> _unRaycastMaskForPetCard;
    engine::Ref<engine::GameObject> _transactionScreen;
    engine::Ref<LoadingNetwork> _loadingNetwork;
    std::vector<engine::Ref<engine::GameObject>> _overlayUIs;
    bool _isPendingShowView = false;
    engine::Ref<ViewBase> _currentView;
};

MENAGERIE_TYPE(ViewManager, "game::ui::ViewManager", engine::Component)

} // namespace game::ui
