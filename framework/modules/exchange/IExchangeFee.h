#pragma once

#include "engine/core/Reflect.h"

namespace framework::modules::exchange {

// Marker of a price kind, stored inside a rate record by its kind.
class IExchangeFee : public engine::Reflectable {};

MENAGERIE_INTERFACE(IExchangeFee, "framework::modules::exchange::IExchangeFee", engine::Reflectable)

} // namespace framework::modules::exchange
