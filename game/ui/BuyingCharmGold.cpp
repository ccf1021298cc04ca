/*
 * Writes a charm's price into a text whenever its icon reports new data or this object is enabled.
 */
#include "game/ui/BuyingCharmGold.h"

#include <string>

namespace game::ui {

void BuyingCharmGold::Awake() {
    if (CharmItem* icon = _charmItem.Get()) {
        icon->OnSetData.Subscribe(this, &BuyingCharmGold::ShowPrice);
    }
}

void BuyingCharmGold::ShowPrice() {
    const std::shared_ptr<game::net::CharmModel> charm = _charmItem ? _charmItem->Model() : nullptr;
    // A cell without its charm yet keeps its text until the data event arrives.
    if (_txtGoldToBuy && charm) {
        _txtGoldToBuy->SetText("<sprite=8>" + std::to_string(charm->BuyingPrice));
    }
}

void BuyingCharmGold::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_charmItem", _charmItem);
    visitor.Field("_txtGoldToBuy", _txtGoldToBuy);
}

} // namespace game::ui
