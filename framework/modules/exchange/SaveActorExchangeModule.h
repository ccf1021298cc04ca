#pragma once

#include "framework/modules/exchange/ExchangeModule.h"

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::exchange {

// Saves both sides of a finished trade: actors, and plain inventories under their names.
class SaveActorExchangeModule : public ExchangeModule {
public:
    explicit SaveActorExchangeModule(core::IPersistentStorage* storage) : _storage(storage) {}

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

private:
    core::IPersistentStorage* _storage;
};

} // namespace framework::modules::exchange
