#pragma once

#include <memory>

#include "game/net/AdditionalStat.h"
#include "game/net/CharmModel.h"
#include "game/net/Models/InventoryModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/UserModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The current run's state as the server last reported it; kept in memory only. It shares the reply's objects,
// so screens that change a member in place (the gold after a sale) change what everyone sees.
class PlayerData {
public:
    void SetModel(const UserModel& model);
    // The run has ended, as champion (every cup won) or eliminated (no health left): the server plays no
    // more fights in it until a new one starts. False without an inventory.
    bool IsRunOver() const { return IsChampion() || IsEliminated(); }
    bool IsChampion() const;
    bool IsEliminated() const;

    const std::shared_ptr<Models::InventoryModel>& Inventory() const { return _inventory; }
    const ModelList<Models::PetModel>& Formations() const { return _formations; }
    const ModelList<Models::PetModel>& ShopList() const { return _shopList; }
    const ModelList<CharmModel>& EquipmentCharms() const { return _equipmentCharms; }
    const ModelList<AdditionalStat>& AdditionalStats() const { return _additionalStats; }

private:
    std::shared_ptr<Models::InventoryModel> _inventory;
    ModelList<Models::PetModel> _formations;
    ModelList<Models::PetModel> _shopList;
    ModelList<CharmModel> _equipmentCharms;
    ModelList<AdditionalStat> _additionalStats;
};

} // namespace game::net
