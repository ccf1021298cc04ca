/*
 * Fills the inventory screen from the server and sells the charm on the detail card. Each enable
 * and each successful sale leads to ReloadView, which fetches the whole stock again instead of
 * editing the shown list. A sale runs from the click through a confirmation to Sell, then the gold
 * effect and the reload. The loading panel covers each request.
 */
#include "game/ui/InventoryViewController.h"

#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
game::net::NetworkManager* Network() {
    return framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
}
} // namespace

void InventoryViewController::SetParts(engine::GameObject* emptyCharmAlert, float timeToPlay,
                                       float shakeScaleStrength, engine::world::ParticleEffect* goldVFX,
                                       NewButton* sellButton) {
    _emptyCharmAlert = emptyCharmAlert;
    _timeToPlay = timeToPlay;
    _shakeScaleStrength = shakeScaleStrength;
    _goldVFX = goldVFX;
    _sellButton = sellButton;
}

void InventoryViewController::OnEnable() {
    CharmGridViewBase::OnEnable();
    ReloadView();
}

engine::Task<void> InventoryViewController::ReloadView() {
    ShowLoading(true);
    game::net::ModelList<game::net::CharmModel> charms;
    if (auto* network = Network()) {
        engine::Task<game::net::ModelList<game::net::CharmModel>> request = network->GetCharmInStock(true);
        charms = co_await request;
    }
    ShowLoading(false);
    // A null list means the request gave nothing or there was no network manager, and the screen
    // keeps its former contents. An empty list is a valid answer and continues to the empty state
    // below.
    if (!charms) {
        MenuScreenKit::TellFailure(this, "mainmenu_inventory_failed");
        co_return;
    }
    if (_inventoryScrollView) {
        _inventoryScrollView->SetData(charms);
    }
    if (_txtGold) {
        _txtGold->SetText(RunGold());
        engine::tween::ShakeScale(_txtGold->GetTransform(), _timeToPlay, _shakeScaleStrength, 10, 90, true);
    }
    // This must follow SetData, which sorts the list, so the first item is one of the highest
    // rarity. A missing scroll view counts as empty.
    bool empty = !_inventoryScrollView || !_inventoryScrollView->GetFirstItem();
    if (_emptyCharmAlert) {
        _emptyCharmAlert->SetActive(empty);
    }
    if (empty) {
        OnHideCharmDetail();
    } else {
        OnShowCharmDetail(_inventoryScrollView->GetFirstItem());
    }
}

void InventoryViewController::OnShowCharmDetail(std::shared_ptr<game::net::CharmModel> model) {
    // A null model changes nothing, so the charm shown before stays on the card.
    if (!model) {
        return;
    }
    OnCharmSelect.Invoke(model);
    if (_sellingPrice) {
        _sellingPrice->SetText(std::to_string(model->SellingPrice));
    }
    if (_charmDetail) {
        _charmDetail->Show(model, false);
    }
}

void InventoryViewController::OnSellCharmClick() {
    // The charm is fixed at the moment of the click. The confirmation sells this one even if the
    // card shows another by then.
    std::shared_ptr<game::net::CharmModel> charm = _charmDetail ? _charmDetail->Model() : nullptr;
    ViewManager* views = ViewManager::Instance();
    if (!charm || !views) {
        return;
    }
    std::string content = LanguageManager::GetResourceByKey("mainmenu_inventory_confirm_sell_content");
    // The confirmation may be answered after this component is gone, so the callback holds a Ref
    // and tests it before selling.
    engine::Ref<InventoryViewController> self(this);
    // The English sentence is used when the language lookup returns an empty string.
    views->ShowConfirmtUI(content.empty() ? "Do you want to sell it?" : content,
                          LanguageManager::GetResourceByKey("mainmenu_inventory_sell_des"), [self, charm] {
                              if (self) {
                                  self->Sell(charm);
                              }
                          });
}

engine::Task<void> InventoryViewController::Sell(std::shared_ptr<game::net::CharmModel> charm) {
    // The card is hidden before the request starts, which takes the charm being sold off the
    // screen. It is not reopened here on failure; on success ReloadView shows the next charm, if
    // there is one.
    OnHideCharmDetail();
    ShowLoading(true);
    bool sold = false;
    if (auto* network = Network()) {
        engine::Task<bool> request = network->SellCharmRequest(charm->Id.value_or(""));
        sold = co_await request;
    }
    // A missing network manager also ends here, since sold starts as false.
    if (!sold) {
        ShowLoading(false);
        MenuScreenKit::TellFailure(this, "mainmenu_sell_failed");
        co_return;
    }
    // The loading panel is left up on purpose of order: ReloadView raises it again and lowers it
    // once the new stock has arrived.
    PlayEffectSellSuccess([this] { ReloadView(); });
}

// The action runs at once, without waiting for the effect to finish, and it runs even when no
// effect is set.
void InventoryViewController::PlayEffectSellSuccess(std::function<void()> action) {
    if (_goldVFX) {
        _goldVFX->Play(true);
    }
    if (action) {
        action();
    }
}

void InventoryViewController::Reflect(engine::Visitor& visitor) {
    // The base class visits its own fields first, then the ones added here follow.
    CharmGridViewBase::Reflect(visitor);
    visitor.Field("_emptyCharmAlert", _emptyCharmAlert);
    visitor.Field("_timeToPlay", _timeToPlay);
    visitor.Field("_shakeScaleStrength", _shakeScaleStrength);
    visitor.Field("_goldVFX", _goldVFX);
    visitor.Field("_sellButton", _sellButton);
}

} // namespace game::ui
