/*
 * Describes the player data as the server sends it and binds each member to its JSON key.
 * PlayerModel::ToModel copies the plain profile values from here into the saved profile, while
 * PlayerManager::SetPlayerNetwork passes the whole model on to the run state.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/AdditionalStat.h"
#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/Models/InventoryModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply data of the player endpoints: the profile and the run state.
struct UserModel : BaseResponseModel {
    Text Id;
    Text PlayerName;
    Text WalletAdrress;
    std::int32_t Level = 0;
    std::int32_t MMR = 0;
    std::int32_t IMMR = 0;
    std::int32_t DiffMmr = 0;
    std::int32_t TotalCharms = 0;
    Text Avatar;
    // From here on the members are run state, which PlayerModel::ToModel does not copy.
    std::shared_ptr<::game::net::Models::InventoryModel> Inventory;
    ModelList<::game::net::Models::PetModel> Formations;
    ModelList<::game::net::Models::PetModel> ShopList;
    ModelList<::game::net::CharmModel> EquipmentCharms;
    ModelList<::game::net::AdditionalStat> AdditionalStats;

    // The keys are the contract with the server and do not follow the member names: formation_pets
    // fills Formations and shop_pets fills ShopList. A member can be renamed without changing the
    // JSON, a key cannot.
    template <class V> static void Wire(V& v) {
        v.Key("id", &UserModel::Id);
        v.Key("player_name", &UserModel::PlayerName);
        v.Key("wallet_address", &UserModel::WalletAdrress);
        v.Key("level", &UserModel::Level);
        v.Key("mmr", &UserModel::MMR);
        v.Key("immr", &UserModel::IMMR);
        v.Key("diff_mmr", &UserModel::DiffMmr);
        v.Key("total_charms", &UserModel::TotalCharms);
        v.Key("avatar", &UserModel::Avatar);
        v.Key("inventory", &UserModel::Inventory);
        v.Key("formation_pets", &UserModel::Formations);
        v.Key("shop_pets", &UserModel::ShopList);
        v.Key("equipment_charms", &UserModel::EquipmentCharms);
        v.Key("additional_stats", &UserModel::AdditionalStats);
    }
};

} // namespace game::net
