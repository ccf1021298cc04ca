/*
 * Fills the popup from one pet model and runs the purchase or the sale for that pet through the
 * scene's shop. The held model marks what is open: Show sets it, Hide clears it, and both flows do
 * nothing without it. The pointer entering cancels a pending hide, and its leaving hides the popup
 * at once.
 */
#include "game/shop/SellPetUI.h"

#include "framework/core/ServiceLocator.h"
#include "game/shop/GameManager.h"
#include "game/shop/ShopGameManager.h"

namespace game::shop {

void SellPetUI::Awake() {
    // Binds the name under which CancelInvoke finds a delayed Hide.
    BindInvoke("Hide", &SellPetUI::Hide);
}

void SellPetUI::Show(std::shared_ptr<GameplayModel::PetModel> model) {
    // The pet already shown is ignored. Since Hide drops the model, the same pet can be opened
    // again afterwards.
    if (!model || model == _petModel) {
        return;
    }
    _petModel = std::move(model);
    auto* data = framework::core::ServiceLocator::Get<GameManager>("default");
    if (auto* text = _goldBuyExp.Get()) {
        text->SetText(std::to_string(data ? data->ExpUpCost : 0));
    }
    if (auto* text = _sellGold.Get()) {
        text->SetText(std::to_string(_petModel->PetModelRes() ? _petModel->PetModelRes()->SellPrice : 0));
    }
    GetGameObject()->SetActive(true);
    for (auto* button : {_buyExpBtn.Get(), _sellPetBtn.Get()}) {
        if (button) {
            button->GetGameObject()->SetActive(false);
        }
    }
    CancelInvoke("Hide");
}

void SellPetUI::Hide() {
    GetGameObject()->SetActive(false);
    _petModel = nullptr;
}

void SellPetUI::CheckHide(bool isForce) {
    if (!_isHover || isForce) {
        Hide();
    }
}

void SellPetUI::OnPointerEnter(engine::ui::PointerEventData&) {
    _isHover = true;
    CancelInvoke("Hide");
}

void SellPetUI::OnPointerExit(engine::ui::PointerEventData&) {
    _isHover = false;
    Hide();
}

void SellPetUI::OnBuyExp() {
    BuyExpFlow();
}

void SellPetUI::OnSellPet() {
    SellFlow();
}

engine::Task<void> SellPetUI::BuyExpFlow() {
    ShopGameManager* shop = ShopGameManager::Instance();
    // The local copy keeps the model alive through the wait, as Hide may clear the member
    // meanwhile.
    auto model = _petModel;
    if (!shop || !model) {
        co_return;
    }
    if (co_await shop->BuyExp(model)) {
        model->RaiseReloadDataEvent();
    }
}

engine::Task<void> SellPetUI::SellFlow() {
    ShopGameManager* shop = ShopGameManager::Instance();
    auto model = _petModel;
    if (!shop || !model) {
        co_return;
    }
    // A refused sale leaves the popup open with its pet.
    if (co_await shop->SellPet(model->PetModelRes())) {
        Hide();
    }
}

void SellPetUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_goldBuyExp", _goldBuyExp);
    visitor.Field("_sellGold", _sellGold);
    visitor.Field("_buyExpBtn", _buyExpBtn);
    visitor.Field("_sellPetBtn", _sellPetBtn);
}

} // namespace game::shop
