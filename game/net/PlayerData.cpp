/*
 * Replaces the run's five shared parts together from one user model, and derives both endings from
 * the inventory's counters.
 */
#include "game/net/PlayerData.h"

namespace game::net {

void PlayerData::SetModel(const UserModel& model) {
    _inventory = model.Inventory;
    _formations = model.Formations;
    _shopList = model.ShopList;
    _equipmentCharms = model.EquipmentCharms;
    _additionalStats = model.AdditionalStats;
}

bool PlayerData::IsChampion() const {
    const auto* cups = _inventory ? _inventory->CupWon.get() : nullptr;
    // Max > 0 keeps 0 of 0 cups from counting as a win.
    return cups && cups->Max > 0 && cups->Current >= cups->Max;
}

bool PlayerData::IsEliminated() const {
    return _inventory && _inventory->Health && _inventory->Health->Current <= 0;
}

} // namespace game::net
