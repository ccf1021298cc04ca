#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"

namespace framework::modules::exchange {

class IExchangeResult;

// The value handed along a chain: a fee, a purchase record, an exchange result, or none.
using ExchangeValue = std::shared_ptr<engine::Reflectable>;
// The caller's parameters, handed to every module unchanged (none by default).
using ExchangeCustomParams = std::shared_ptr<std::vector<std::any>>;

using ExchangeSuccess = std::function<void(std::shared_ptr<IExchangeResult> result)>;
using ExchangeFailed = std::function<void(int32_t errorCode, const std::string& message)>;

// (passingParams, customParams)
using ExchangeProcessCompleted = engine::Event<const ExchangeValue&, const ExchangeCustomParams&>;
// (isCompleted, errorCode, message, passingParams, customParams)
using ExchangeProcessTerminated =
    engine::Event<bool, int32_t, const std::string&, const ExchangeValue&, const ExchangeCustomParams&>;

} // namespace framework::modules::exchange
