/*
 * Describes a pack as a list of tiers on top of the ordinary item fields, which Reflect visits
 * first. Tiers are held by value but their entries are shared pointers, so copying a tier still
 * refers to the same entries.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/VirtualItem.h"
#include "framework/modules/exchange/ItemBundle.h"
#include "framework/modules/exchange/ItemBundlePackType.h"

namespace framework::modules::exchange {

// An item record that opens into other items when it is obtained.
class ItemBundlePack final : public core::VirtualItem {
public:
    std::shared_ptr<ItemBundlePackType> type;
    std::vector<ItemBundle> bundleTiers;

    void Reflect(engine::Visitor& visitor) override {
        core::VirtualItem::Reflect(visitor);
        visitor.Field("type", type);
        visitor.Field("bundleTiers", bundleTiers);
    }
};

MENAGERIE_TYPE(ItemBundlePack, "framework::modules::exchange::ItemBundlePack", core::VirtualItem)

} // namespace framework::modules::exchange
