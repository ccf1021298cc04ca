/*
 * Adds the price to a grid cell: OnIconData leads to SetGold, which runs the base's OnDataSet
 * first and leaves the old price text when the icon has no charm.
 */
#include "game/ui/CharmInStore.h"

namespace game::ui {

void CharmInStore::SetGold() {
    OnDataSet();
    const std::shared_ptr<game::net::CharmModel> charm = _charmItem ? _charmItem->Model() : nullptr;
    if (_buyPrice && charm) {
        _buyPrice->SetText(std::to_string(charm->BuyingPrice));
    }
}

void CharmInStore::Reflect(engine::Visitor& visitor) {
    CharmGridAdapter::Reflect(visitor);
    visitor.Field("_buyPrice", _buyPrice);
}

} // namespace game::ui
