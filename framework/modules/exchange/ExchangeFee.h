#pragma once

#include "framework/modules/exchange/IExchangeFee.h"

namespace framework::modules::exchange {

// The base of the five fee kinds.
class ExchangeFee : public IExchangeFee {
public:
    ~ExchangeFee() override = 0;
};

inline ExchangeFee::~ExchangeFee() = default;

MENAGERIE_TYPE(ExchangeFee, "framework::modules::exchange::ExchangeFee", IExchangeFee)

} // namespace framework::modules::exchange
