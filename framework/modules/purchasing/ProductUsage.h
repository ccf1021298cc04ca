/*
 * Tells the kinds of store product apart; StorePurchaser translates each value into the store's
 * own product type.
 */
#pragma once

#include <cstdint>

namespace framework::modules::purchasing {

enum class ProductUsage : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

} // namespace framework::modules::purchasing
