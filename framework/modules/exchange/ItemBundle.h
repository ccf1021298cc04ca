#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/modules/exchange/BundleItem.h"

namespace framework::modules::exchange {

// One tier of a bundle pack: it opens with its own chance and then draws rewardCount times.
class ItemBundle : public engine::Reflectable {
public:
    float probability = 0;
    int32_t rewardCount = 0;
    // An entry may be drawn again in the same tier.
    bool allowYieldSameItem = false;
    std::vector<std::shared_ptr<BundleItem>> bundleItems;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("probability", probability);
        visitor.Field("rewardCount", rewardCount);
        visitor.Field("allowYieldSameItem", allowYieldSameItem);
        visitor.Field("bundleItems", bundleItems);
    }
};

MENAGERIE_TYPE(ItemBundle, "framework::modules::exchange::ItemBundle")

} // namespace framework::modules::exchange
