/*
 * Runs what the charm grid screens have in common, on widgets handed over once through
 * SetGridParts. Update polls for Escape and sends it down the same path as the back button, while
 * the show and hide calls switch the detail, hint and waiting panels. The panels are tested before
 * use, so these calls do nothing for a part the screen left out.
 */
#include "game/ui/CharmGridViewBase.h"

#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/PlayerManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/MenuScreenKit.h"

namespace game::ui {

void CharmGridViewBase::SetGridParts(const GridParts& parts) {
    _inventoryScrollView = parts.inventoryScrollView;
    _charmDetail = parts.charmDetail;
    _txtGold = parts.txtGold;
    _loadingPanel = parts.loadingPanel;
    _hintPanel = parts.hintPanel;
    _sellingPrice = parts.sellingPrice;
}

void CharmGridViewBase::OnEnable() {
    ViewBase::OnEnable();
    // Read only on enable, so a changed setting counts from the next time the screen is enabled. A
    // missing key gives 0, which keeps the hints off.
    _isShowHint = engine::os::Preferences::GetInt(GameConstant::SETTING_TYPE_HINT, 0) == 1;
}

void CharmGridViewBase::Update() {
    if (MenuScreenKit::TakeEscape()) {
        OnBackClick();
    }
}

void CharmGridViewBase::OnHideCharmDetail() {
    if (_charmDetail) {
        _charmDetail->Hide();
    }
    // The hint goes even when there is no detail panel to hide.
    OnHideHint();
}

void CharmGridViewBase::OnShowHint() {
    if (_hintPanel && _isShowHint) {
        _hintPanel->SetActive(true);
    }
}

void CharmGridViewBase::OnHideHint() {
    // Not tied to _isShowHint, unlike OnShowHint, so a hint that is up can be closed whatever the
    // setting.
    if (_hintPanel) {
        _hintPanel->SetActive(false);
    }
}

void CharmGridViewBase::OnBackClick() {
    MenuScreenKit::CloseToMainMenu(this);
}

int CharmGridViewBase::RunGoldAmount() {
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    auto run = players ? players->PlayerNetwork() : nullptr;
    // A missing manager, player record or inventory gives 0, the same as having no gold; only
    // RunGold tells the two apart.
    return run && run->Inventory() ? run->Inventory()->Gold : 0;
}

std::string CharmGridViewBase::RunGold() {
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    auto run = players ? players->PlayerNetwork() : nullptr;
    return run && run->Inventory() ? std::to_string(run->Inventory()->Gold) : "-";
}

void CharmGridViewBase::ShowLoading(bool show) {
    if (_loadingPanel) {
        _loadingPanel->SetActive(show);
    }
}

void CharmGridViewBase::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_inventoryScrollView", _inventoryScrollView);
    visitor.Field("_charmDetail", _charmDetail);
    visitor.Field("_txtGold", _txtGold);
    visitor.Field("_loadingPanel", _loadingPanel);
    visitor.Field("_hintPanel", _hintPanel);
    visitor.Field("_sellingPrice", _sellingPrice);
}

} // namespace game::ui
