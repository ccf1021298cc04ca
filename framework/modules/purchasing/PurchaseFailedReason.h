/*
 * Gives purchase failures fixed numbers and a readable name.
 */
#pragma once

#include <cstdint>
#include <string>

namespace framework::modules::purchasing {

// StorePurchaser casts the store's reasons 0 to 6 straight to these values, so renumbering them
// changes what a store failure is reported as.
enum class PurchaseFailedReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

// The reason's name ("UserCancelled").
std::string ToString(PurchaseFailedReason reason);

} // namespace framework::modules::purchasing
