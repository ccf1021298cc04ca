#include "game/net/PlayerData.h"

namespace game::net {

void PlayerData::SetModel(const UserModel& model) {
    _inventory = model.Inventory;
    _formations = model.Formations;
    _shopList = model.ShopList;
    _equipmentCharms = model.EquipmentCharms;
    _additionalStats = model.AdditionalStats;
}

} // namespace game::net
