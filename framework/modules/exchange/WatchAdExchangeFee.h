/*
 * Names the ad placement that pays for a trade; the watch-ad module finds this fee by a dynamic
 * cast and copies the placement when it starts waiting.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/ExchangeFee.h"

namespace framework::modules::exchange {

// Paid by watching a rewarded ad at the advertiser's placement.
class WatchAdExchangeFee : public ExchangeFee {
public:
    // Compared for equality with the placement in the advertiser's outcome, so the two names must
    // match exactly.
    std::string placement;

    static std::shared_ptr<WatchAdExchangeFee> Create(std::string placement) {
        auto fee = std::make_shared<WatchAdExchangeFee>();
        fee->placement = std::move(placement);
        return fee;
    }

    void Reflect(engine::Visitor& visitor) override { visitor.Field("placement", placement); }
};

MENAGERIE_TYPE(WatchAdExchangeFee, "framework::modules::exchange::WatchAdExchangeFee", ExchangeFee)

} // namespace framework::modules::exchange
