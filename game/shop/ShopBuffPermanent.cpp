/*
 * Keeps the tag, price and stats of one buff and turns them into panel text when the pointer
 * enters. SetData stores the values and picks the icon, ShowPanel formats them anew and opens the
 * panel, and HidePanel closes it again. Widgets that are not set are skipped.
 */
#include "game/shop/ShopBuffPermanent.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/IdText.h"
#include "game/shop/GameManager.h"
#include "game/shop/ShopText.h"

namespace game::shop {

void ShopBuffPermanent::SetParts(const Parts& parts) {
    _buffPanel = parts.buffPanel;
    _sellPriceTxt = parts.sellPriceTxt;
    _buffStatTxt = parts.buffStatTxt;
    _buffForTxt = parts.buffForTxt;
    _fadeScaleEffect = parts.fadeScaleEffect;
    _mainImage = parts.mainImage;
}

void ShopBuffPermanent::SetData(const std::string& tag, int buyPrice, int buffPower, int buffHealth) {
    _petTag = tag;
    _buyPrice = buyPrice;
    _buffPower = buffPower;
    _buffHealth = buffHealth;
    auto* data = framework::core::ServiceLocator::Get<GameManager>("default");
    if (engine::ui::Image* image = _mainImage.Get(); image && data) {
        // With no game data or no record for the tag, the image keeps the sprite it had, while the
        // values above are stored all the same.
        if (auto record = data->GetPetTag(tag)) {
            image->SetSprite(record->icon);
        }
    }
}

bool ShopBuffPermanent::IsExact(const std::string& tag) const {
    // The empty check keeps an icon without data from matching an empty tag.
    return !_petTag.empty() && game::net::IdText::Equal(_petTag, tag);
}

void ShopBuffPermanent::ShowPanel() {
    if (auto* text = _sellPriceTxt.Get()) {
        text->SetText(ShopText::Localized("shopscreen_buff_sell_price") + std::to_string(_buyPrice));
    }
    if (auto* text = _buffForTxt.Get()) {
        text->SetText(ShopText::Format(ShopText::Localized("shopscreen_buff_for_pet_tag"), {_petTag}));
    }
    if (auto* text = _buffStatTxt.Get()) {
        text->SetText(ShopText::Format(ShopText::Localized("shopscreen_buff_base_stat"),
                                       {std::to_string(_buffPower), std::to_string(_buffHealth)}));
    }
    // The fade effect, when set, takes over the showing, and the plain switch serves only without
    // it. HidePanel must choose in the same way, or the panel would be closed by other means than
    // it was opened.
    if (auto* effect = _fadeScaleEffect.Get()) {
        effect->Show();
    } else if (auto* panel = _buffPanel.Get()) {
        panel->SetActive(true);
    }
}

void ShopBuffPermanent::HidePanel() {
    if (auto* effect = _fadeScaleEffect.Get()) {
        effect->Hide();
    } else if (auto* panel = _buffPanel.Get()) {
        panel->SetActive(false);
    }
}

void ShopBuffPermanent::OnPointerEnter(engine::ui::PointerEventData&) {
    ShowPanel();
}

void ShopBuffPermanent::OnPointerExit(engine::ui::PointerEventData&) {
    HidePanel();
}

void ShopBuffPermanent::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_buffPanel", _buffPanel);
    visitor.Field("_sellPriceTxt", _sellPriceTxt);
    visitor.Field("_buffStatTxt", _buffStatTxt);
    visitor.Field("_buffForTxt", _buffForTxt);
    visitor.Field("_fadeScaleEffect", _fadeScaleEffect);
    visitor.Field("_mainImage", _mainImage);
}

} // namespace game::shop
