/*
 * Outcome codes for starting a purchase service, passed to listeners through OnInitializeFailed.
 */
#pragma once

#include <cstdint>

namespace framework::modules::purchasing {

enum class InitPurchaseResult : int32_t {
    Success = 0,
    PurchasingUnavailable = 1,
    NoProductsAvailable = 2,
    AppNotKnown = 3
};

} // namespace framework::modules::purchasing
