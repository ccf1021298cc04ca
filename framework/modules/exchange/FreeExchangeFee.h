/*
 * Adds no fields to ExchangeFee, so a fee of this kind is told from the others by its runtime type
 * alone.
 */
#pragma once

#include <memory>

#include "framework/modules/exchange/ExchangeFee.h"

namespace framework::modules::exchange {

// Nothing is paid.
class FreeExchangeFee : public ExchangeFee {
public:
    static std::shared_ptr<FreeExchangeFee> Create() { return std::make_shared<FreeExchangeFee>(); }
};

MENAGERIE_TYPE(FreeExchangeFee, "framework::modules::exchange::FreeExchangeFee", ExchangeFee)

} // namespace framework::modules::exchange
