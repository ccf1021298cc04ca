/*
 * Turns a failure reason into the text of its enumerator, or into its decimal number when the
 * value matches none of them.
 */
#include "framework/modules/purchasing/PurchaseFailedReason.h"

namespace framework::modules::purchasing {

std::string ToString(PurchaseFailedReason reason) {
    switch (reason) {
    case PurchaseFailedReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailedReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailedReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailedReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailedReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailedReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailedReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailedReason::Unknown:
        return "Unknown";
    }
    // Only a value outside the enumerators gets here, which a cast from an integer can produce: 9
    // gives "9". Leaving out a default case lets compilers warn when a new enumerator has no name
    // above.
    return std::to_string(static_cast<int32_t>(reason));
}

} // namespace framework::modules::purchasing
