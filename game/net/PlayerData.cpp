#include "game/net/PlayerData.h"

namespace game::net {

void PlayerData::SetModel(const UserModel& model) {
    _inventory = model.Inventory;
    _formations = model.Formations;
    _shopList = model.ShopList;
    _equipmentCharms = model.EquipmentCharms;
    _additionalStats = model.AdditionalStats;
}

bool PlayerData::IsRunOver() const {
    if (!_inventory) {
        return false;
    }
    const auto& health = _inventory->Health;
    const auto& cups = _inventory->CupWon;
    return (health && health->Current <= 0) || (cups && cups->Max > 0 && cups->Current >= cups->Max);
}

} // namespace game::net
