/*
 * Puts the price on both labels before the panel appears, and lets the pointer's enter and exit
 * events set the hover flag and the glow together.
 */
#include "game/shop/SellPetPanel.h"

#include "game/shop/ShopText.h"

namespace game::shop {

void SellPetPanel::Show(int sellPetPrice) {
    std::string text = ShopText::Localized("shopscreen_sell_for") + std::to_string(sellPetPrice);
    for (auto* label : {_sellPetPriceTxt.Get(), _highLightTxt.Get()}) {
        if (label) {
            label->SetText(text);
        }
    }
    GetGameObject()->SetActive(true);
}

void SellPetPanel::Hide() {
    // Hiding resets the flag and the glow itself instead of waiting for an exit event, so the next
    // Show starts with the pointer counted as outside.
    _isActive = false;
    GetGameObject()->SetActive(false);
    SetGlow(false);
}

void SellPetPanel::SetGlow(bool shown) {
    if (engine::GameObject* glow = _highLightGlow.Get()) {
        glow->SetActive(shown);
    }
}

void SellPetPanel::OnPointerEnter(engine::ui::PointerEventData&) {
    _isActive = true;
    SetGlow(true);
}

void SellPetPanel::OnPointerExit(engine::ui::PointerEventData&) {
    _isActive = false;
    SetGlow(false);
}

void SellPetPanel::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_sellPetPriceTxt", _sellPetPriceTxt);
    visitor.Field("_highLightTxt", _highLightTxt);
    visitor.Field("_highLightGlow", _highLightGlow);
}

} // namespace game::shop
