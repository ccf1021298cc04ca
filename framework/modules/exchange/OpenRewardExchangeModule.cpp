/*
 * Settles which item the request stands for, takes it out of the seller's stock and lists what the
 * buyer receives. A plain item is listed as it is; a pack is opened by GiveBundles, which draws
 * through GetBundleItem, which in turn calls GiveBundles for a pack inside a pack. One Opening is
 * shared by the whole recursion and bounds its depth. The buyer's inventory is only queried here,
 * for quantity limits; the goods leave in the result.
 */
#include "framework/modules/exchange/OpenRewardExchangeModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/Random.h"
#include "framework/modules/exchange/ExchangeResult.h"

namespace framework::modules::exchange {

void OpenRewardExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                       const std::shared_ptr<Buyer>& buyer,
                                       const ExchangeValue& passingParams,
                                       const ExchangeCustomParams& customParams) {
    std::string item = buyer->requestId;
    // An exchange id that has a rate decides the item; otherwise the request id stands as the item
    // id.
    if (!buyer->requestExchangeId.empty() && _exchangeRateTable) {
        if (auto rate = _exchangeRateTable->GetRateByExchangeId(buyer->requestExchangeId)) {
            item = rate->itemId;
        }
    }
    if (seller && seller->inventory) {
        auto stock = seller->inventory->GetItemWithId(item);
        // Stock marked infinite, or not held at all, is left as it is.
        if (stock && !stock->isInfiniteQuantity) {
            seller->inventory->UpdateItem(item, -static_cast<float>(buyer->totalRequest), Source());
        }
    }
    auto result = std::make_shared<ExchangeResult>();
    result->requestItemId = item;
    auto record = _itemDatabase ? _itemDatabase->GetRecord(item) : nullptr;
    if (auto pack = std::dynamic_pointer_cast<ItemBundlePack>(record)) {
        // Read after the whole opening: an entry drawn twice gives its last drawn quantity both times.
        for (const auto& drawn : GiveBundles(*pack, buyer->inventory)) {
            result->receivedItemList.push_back(
                std::make_shared<inventory::InventoryItem>(drawn->itemId, drawn->GetQuantity(false)));
        }
    } else {
        result->receivedItemList.push_back(
            std::make_shared<inventory::InventoryItem>(item, static_cast<float>(buyer->totalRequest)));
    }
    Complete(result, customParams);
}

std::vector<std::shared_ptr<BundleItem>>
OpenRewardExchangeModule::GiveBundles(const ItemBundlePack& pack,
                                      const std::shared_ptr<inventory::IInventory>& inventory) {
    Opening opening;
    return GiveBundles(pack, inventory, opening);
}

std::vector<std::shared_ptr<BundleItem>> OpenRewardExchangeModule::GiveBundles(
    const ItemBundlePack& pack, const std::shared_ptr<inventory::IInventory>& inventory, Opening& opening) {
    std::vector<std::shared_ptr<BundleItem>> drawn;
    if (opening.cutOff) {
        return drawn;
    }
    // depth counts the packs already open around this one. The outermost enters with 0 and a pack
    // at depth 8 still opens, so the limit allows one pack plus eight nested levels; the next
    // enters with 9 and sets cutOff. From then on further packs give nothing, while entries
    // already drawn are kept and plain entries can still be drawn.
    if (opening.depth > MaxBundleDepth) {
        opening.cutOff = true;
        engine::Log::Error("Bundle pack " + pack.id + " is nested more than " +
                           std::to_string(MaxBundleDepth) + " packs deep; it is not opened");
        return drawn;
    }
    ++opening.depth;
    for (const auto& tier : pack.bundleTiers) {
        // Each tier rolls on its own: with probability 0.25 a roll of 0.2 opens it and 0.3 skips
        // it.
        if (engine::os::Random::Shared().Value() > tier.probability) {
            continue;
        }
        // A copy, because drawn entries are erased from it and the pack's own tier must stay whole
        // for later openings.
        std::vector<std::shared_ptr<BundleItem>> candidates = tier.bundleItems;
        for (int32_t i = 0; i < tier.rewardCount; ++i) {
            auto rewards = GetBundleItem(inventory, candidates, opening);
            for (const auto& reward : rewards) {
                drawn.push_back(reward);
                if (!tier.allowYieldSameItem) {
                    // Entries that came from a nested pack are not candidates here and remove nothing.
                    auto it = std::find(candidates.begin(), candidates.end(), reward);
                    if (it != candidates.end()) {
                        candidates.erase(it);
                    }
                }
            }
        }
    }
    // Restored so that the next pack at the same level starts from the same depth.
    --opening.depth;
    return drawn;
}

std::vector<std::shared_ptr<BundleItem>>
OpenRewardExchangeModule::GetBundleItem(const std::shared_ptr<inventory::IInventory>& inventory,
                                        const std::vector<std::shared_ptr<BundleItem>>& candidates,
                                        Opening& opening) {
    float total = 0;
    for (const auto& candidate : candidates) {
        total += candidate ? candidate->probability : 0;
    }
    // Weighted draw: probabilities are relative and need not add up to 1. With weights 1 and 3 and
    // a random value of 0.5, t is 2; the first candidate takes off 1, and the remaining 1 falls
    // within the second's 3, so the second is chosen.
    float t = total * engine::os::Random::Shared().Value();
    for (const auto& candidate : candidates) {
        if (!candidate) {
            continue;
        }
        if (t > candidate->probability) {
            t -= candidate->probability;
            continue;
        }
        auto record = _itemDatabase ? _itemDatabase->GetRecord(candidate->itemId) : nullptr;
        auto held = inventory ? inventory->GetItemWithId(candidate->itemId) : nullptr;
        // Drawn before the limit check, which may lower it; Process reads the stored quantity back
        // later with GetQuantity(false).
        float quantity = candidate->GetQuantity(true);
        if (!record) {
            continue; // passed over: its weight falls to the candidates after it
        }
        if (auto pack = std::dynamic_pointer_cast<ItemBundlePack>(record)) {
            return GiveBundles(*pack, inventory, opening);
        }
        if (!held || !record->limited) {
            return {candidate};
        }
        float limit = record->GetLimitedQuantity();
        if (held->quantity >= limit) {
            continue;
        }
        // Cuts the drawn quantity to the room left: with a limit of 10, 7 held and 5 drawn, the
        // entry is changed to 3. The change is made on the shared entry itself, which is how the
        // caller gets to see it.
        if (quantity > limit - held->quantity) {
            candidate->ChangeQuantity(limit - held->quantity);
        }
        return {candidate};
    }
    // Reached when there are no candidates, or when those the draw came to were unknown items or
    // already at their limit.
    return {};
}

} // namespace framework::modules::exchange
