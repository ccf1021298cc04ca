/*
 * Puts the items received in an exchange into the buyer's inventory, then completes the step with
 * the same parameters it was given.
 */
#include "framework/modules/exchange/AddToInventoryExchangeModule.h"

#include "framework/modules/exchange/ExchangeResult.h"

namespace framework::modules::exchange {

void AddToInventoryExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                           const std::shared_ptr<Buyer>& buyer,
                                           const ExchangeValue& passingParams,
                                           const ExchangeCustomParams& customParams) {
    auto result = std::dynamic_pointer_cast<ExchangeResult>(passingParams);
    // A null value fails the cast just as another type does, and both are handed on untouched.
    if (!result) {
        PassThrough(passingParams, customParams);
        return;
    }
    // A buyer without an inventory receives nothing, yet the step still completes.
    if (buyer->inventory) {
        for (const auto& received : result->receivedItemList) {
            if (received) {
                buyer->inventory->AddItem(received->itemId, received->quantity, Source());
            }
        }
    }
    Complete(passingParams, customParams);
}

} // namespace framework::modules::exchange
