/*
 * Loads the charm catalogue on each opening, shows one charm in detail and runs the two requests
 * that concern gold: buying a charm and asking for more. A purchase passes from OnBuyCharmClick
 * through the confirmation to Buy, then the fly-in effect, ReloadAfterBuy and ReloadView.
 * _isBuying is set in Buy and has to be cleared at either end of that path, after a failure or
 * after the reload. The gold text and the buy button are computed when they are set, so a change
 * of gold is followed by a reload.
 */
#include "game/ui/MainMenuShopViewController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

namespace {
// Looked up on each use and possibly null; the callers then skip the request, and their result
// keeps its initial value.
game::net::NetworkManager* Network() {
    return framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
}
} // namespace

void MainMenuShopViewController::SetParts(const Parts& parts) {
    _onAddGoldButton = parts.onAddGoldButton;
    _buyBtn = parts.buyBtn;
    _clonCharmImage = parts.clonCharmImage;
    _targetToMove = parts.targetToMove;
    _timeToPlay = parts.timeToPlay;
    _startScaleSize = parts.startScaleSize;
    _endScaleSize = parts.endScaleSize;
    _goldVFX = parts.goldVFX;
}

void MainMenuShopViewController::Start() {
    CharmGridViewBase::Start();
    if (_clonCharmImage) {
        engine::Transform* t = _clonCharmImage->GetTransform();
        // The fly-in moves and shrinks this image, so its resting place and scale are noted before
        // the first flight and restored after each one.
        _originLocalPosClonCharmImage = t->LocalPosition();
        _originLocalScaleClonCharmImage = {t->LocalScale().x, t->LocalScale().y};
    }
}

void MainMenuShopViewController::OnEnable() {
    CharmGridViewBase::OnEnable();
    ReloadView();
}

engine::Task<void> MainMenuShopViewController::ReloadView() {
    ShowLoading(true);
    game::net::ModelList<game::net::CharmModel> charms;
    if (auto* network = Network()) {
        engine::Task<game::net::ModelList<game::net::CharmModel>> request = network->GetCharmInShop(50, 0);
        charms = co_await request;
    }
    // Switched off before the result is checked, so the failure path does not leave the loading
    // display on.
    ShowLoading(false);
    if (!charms) {
        MenuScreenKit::TellFailure(this, "mainmenu_store_failed");
        co_return;
    }
    if (_inventoryScrollView) {
        _inventoryScrollView->SetData(charms);
    }
    if (_txtGold) {
        _txtGold->SetText(RunGold());
    }
    // Asked after SetData, so it comes from the new list. A reload therefore moves the selection
    // back to the first charm, and an empty catalogue hides the detail.
    std::shared_ptr<game::net::CharmModel> first =
        _inventoryScrollView ? _inventoryScrollView->GetFirstItem() : nullptr;
    if (first) {
        OnShowCharmDetail(first);
    } else {
        OnHideCharmDetail();
    }
}

void MainMenuShopViewController::OnShowCharmDetail(std::shared_ptr<game::net::CharmModel> model) {
    if (!model) {
        return;
    }
    OnCharmSelect.Invoke(model);
    if (_sellingPrice) {
        _sellingPrice->SetText(std::to_string(model->BuyingPrice));
    }
    if (_buyBtn) {
        // An unbuyable charm has no button at all; one that costs too much has a disabled button.
        // With 100 gold a price of 100 can be paid, a price of 101 cannot.
        _buyBtn->GetGameObject()->SetActive(!model->Unbuyable);
        _buyBtn->SetInteractable(RunGoldAmount() >= model->BuyingPrice);
    }
    if (_charmDetail) {
        _charmDetail->Show(model, false);
    }
}

void MainMenuShopViewController::OnBuyCharmClick() {
    // What is bought is the charm in the detail panel; with none shown the click does nothing.
    std::shared_ptr<game::net::CharmModel> charm = _charmDetail ? _charmDetail->Model() : nullptr;
    ViewManager* views = ViewManager::Instance();
    if (!charm || !views || _isBuying) {
        return;
    }
    std::string content = LanguageManager::GetResourceByKey("mainmenu_store_confirm_buy_content");
    // The dialog may be answered after this screen is gone, so the callback holds a Ref and tests
    // it.
    engine::Ref<MainMenuShopViewController> self(this);
    views->ShowConfirmtUI(content.empty() ? "Do you want to buy it?" : content,
                          LanguageManager::GetResourceByKey("mainmenu_store_confirm_buy_des"), [self, charm] {
                              // The flag is tested again because it is not yet set while a dialog
                              // is open. The captured charm stays the one that was asked about,
                              // even if the selection changes meanwhile.
                              if (self && !self->_isBuying) {
                                  self->Buy(charm);
                              }
                          });
}

engine::Task<void> MainMenuShopViewController::Buy(std::shared_ptr<game::net::CharmModel> charm) {
    // Set before the request suspends, so a click during the wait is turned away.
    _isBuying = true;
    ShowLoading(true);
    bool bought = false;
    if (auto* network = Network()) {
        engine::Task<bool> request = network->BuyCharmRequest(charm->Id.value_or(""));
        bought = co_await request;
    }
    // After a success the flag stays set through the effect and the reload; ReloadAfterBuy clears
    // it.
    if (bought) {
        engine::Ref<MainMenuShopViewController> self(this);
        PlayEffectBuySuccess([self] {
            if (self) {
                self->ReloadAfterBuy();
            }
        });
    } else {
        _isBuying = false;
        if (_buyBtn) {
            _buyBtn->ReleaseGuard(); // the player may try again at once
        }
        MenuScreenKit::TellFailure(this, "mainmenu_buy_failed");
    }
    ShowLoading(false);
}

engine::Task<void> MainMenuShopViewController::ReloadAfterBuy() {
    // Until the new gold and prices are shown the buy button would still offer the old ones.
    co_await ReloadView();
    _isBuying = false;
}

// Flies a copy of the charm's picture to the target while it shrinks and fades, then puts the
// image back and runs the action.
void MainMenuShopViewController::PlayEffectBuySuccess(std::function<void()> action) {
    engine::ui::RawImage* image = _clonCharmImage.Get();
    if (!image) {
        // The action runs even without an image, because a purchase relies on it to clear
        // _isBuying.
        if (action) {
            action();
        }
        return;
    }
    if (_charmDetail && _charmDetail->Model()) {
        // The fly-in shows the bought charm.
        RequestCharmPicture(*_charmDetail->Model(), {image}, {});
    }
    image->GetGameObject()->SetActive(true);
    if (_goldVFX) {
        _goldVFX->Play(true);
    }
    engine::Transform* t = image->GetTransform();
    const engine::Vector2 rest = _originLocalScaleClonCharmImage;
    // Sizes are multiples of the resting scale: at rest 1 with the default factors the image
    // starts at 1.2 and shrinks to 0.3.
    t->SetLocalScale({rest.x * _startScaleSize, rest.y * _startScaleSize, 0});
    engine::tween::Fade(image, 0, _timeToPlay);
    engine::tween::Scale(t, engine::Vector3(rest.x * _endScaleSize, rest.y * _endScaleSize, 0), _timeToPlay);
    // Without a target the image shrinks and fades where it is.
    engine::Vector3 target = _targetToMove ? _targetToMove->Position() : t->Position();
    engine::Ref<MainMenuShopViewController> self(this);
    engine::Ref<engine::ui::RawImage> fly(image);
    // The three tweens share one duration, so the end of the move stands for the end of all of
    // them.
    engine::tween::Move(t, target, _timeToPlay).OnComplete([self, fly, action] {
        if (self && fly) {
            engine::Transform* ft = fly->GetTransform();
            ft->SetLocalPosition(self->_originLocalPosClonCharmImage);
            ft->SetLocalScale(
                {self->_originLocalScaleClonCharmImage.x, self->_originLocalScaleClonCharmImage.y, 1});
            // White with full alpha undoes the fade; otherwise the next flight would start
            // invisible.
            fly->SetColor(engine::Color::White());
            fly->GetGameObject()->SetActive(false);
        }
        // Outside the check above, so the action runs even if the image is gone.
        if (action) {
            action();
        }
    });
}

void MainMenuShopViewController::OnAddGold() {
    AddGold();
}

engine::Task<void> MainMenuShopViewController::AddGold() {
    if (_onAddGoldButton) {
        // Disabled until the reply, so that repeated presses do not send further requests.
        _onAddGoldButton->SetInteractable(false);
    }
    bool added = false;
    if (auto* network = Network()) {
        engine::Task<bool> request = network->AddGoldToPlayer();
        added = co_await request;
    }
    if (_onAddGoldButton) {
        _onAddGoldButton->SetInteractable(true);
    }
    if (!added) {
        MenuScreenKit::TellFailure(this, "mainmenu_add_gold_failed");
    }
    if (_txtGold) {
        // Shows the new gold at once, without waiting for the catalogue; the reload then brings
        // the buy button in line with it.
        _txtGold->SetText(RunGold());
    }
    ReloadView();
}

// The resting place, the resting scale and _isBuying are run-time state and are left out.
void MainMenuShopViewController::Reflect(engine::Visitor& visitor) {
    CharmGridViewBase::Reflect(visitor);
    visitor.Field("_onAddGoldButton", _onAddGoldButton);
    visitor.Field("_buyBtn", _buyBtn);
    visitor.Field("_clonCharmImage", _clonCharmImage);
    visitor.Field("_targetToMove", _targetToMove);
    visitor.Field("_timeToPlay", _timeToPlay);
    visitor.Field("_startScaleSize", _startScaleSize);
    visitor.Field("_endScaleSize", _endScaleSize);
    visitor.Field("_goldVFX", _goldVFX);
}

} // namespace game::ui
