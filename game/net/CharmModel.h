/*
 * Holds one charm as a plain record and ties its fields to their keys in one place, Wire. The
 * visitor passed to Wire decides what is done with them, so a new field needs an entry there or no
 * visitor meets it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmEffect.h"
#include "game/net/WireTypes.h"

namespace game::net {

// One charm.
struct CharmModel : BaseResponseModel {
    Text Id;
    std::int32_t SlotIndex = 0;
    Text Name;
    Text ImageURL;
    Text Rarity;
    bool Activated = false;
    bool Unusable = false;
    bool Unbuyable = false;
    bool Charge = false;
    // The type is written with its full path because the member has the same name and would hide
    // it inside the struct.
    std::shared_ptr<::game::net::CharmEffect> CharmEffect;
    std::int32_t SellingPrice = 0;
    std::int32_t BuyingPrice = 0;
    std::int32_t CurrentCharge = 0;
    std::int32_t MaxCharge = 0;
    bool IsSelected = false;

    // The ids are equal once both are trimmed of surrounding white space and upper-cased.
    bool IsExact(const std::string& id) const;

    // Static because it hands over member pointers, not values: the visitor applies them to
    // whichever charm it works on.
    template <class V> static void Wire(V& v) {
        v.Key("id", &CharmModel::Id);
        v.Key("equipment_slot", &CharmModel::SlotIndex);
        v.Key("name", &CharmModel::Name);
        v.Key("image_url", &CharmModel::ImageURL);
        v.Key("rarity", &CharmModel::Rarity);
        v.Key("activated", &CharmModel::Activated);
        v.Key("unusable", &CharmModel::Unusable);
        v.Key("unbuyable", &CharmModel::Unbuyable);
        v.Key("charge", &CharmModel::Charge);
        v.Key("effect_description", &CharmModel::CharmEffect);
        v.Key("selling_price", &CharmModel::SellingPrice);
        v.Key("buying_price", &CharmModel::BuyingPrice);
        v.Key("current_charge", &CharmModel::CurrentCharge);
        v.Key("max_charge", &CharmModel::MaxCharge);
        // Goes through Client instead of Key, under the member's own name, which sets it apart
        // from the entries above.
        v.Client("IsSelected", &CharmModel::IsSelected);
    }
};

} // namespace game::net
