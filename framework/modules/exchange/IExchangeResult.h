#pragma once

#include "engine/core/Reflect.h"

namespace framework::modules::exchange {

// Marker of what a finished exchange hands its caller.
class IExchangeResult : public engine::Reflectable {};

MENAGERIE_INTERFACE(IExchangeResult, "framework::modules::exchange::IExchangeResult", engine::Reflectable)

} // namespace framework::modules::exchange
