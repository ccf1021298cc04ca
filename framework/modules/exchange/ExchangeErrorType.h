#pragma once

#include <cstdint>

namespace framework::modules::exchange {

// The codes of an exchange's failure callback.
enum class ExchangeErrorType : int32_t {
    Success = 0,
    // A module's pass-through ("Passing through!!"); it never reaches a caller as such, but a
    // request that no module can serve fails with it.
    NotProcessable = 1,
    NoProductAvailable = 2,
    NotEnoughCurrency = 3,
    IAPError = 4,
    WatchAdError = 5,
    // The buyer's inventory has no room for what was asked (its limit); nothing was taken.
    NoRoomForItem = 6
};

} // namespace framework::modules::exchange
