#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::exchange {

// Creates the exchange service with its two chains ("default" and "noAddInventory") and registers
// it as IExchangeManager. A service or table that is absent is passed on absent: the module that
// needs it then cannot serve the request.
class CasualExchangeInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(CasualExchangeInitializer, "framework::modules::exchange::CasualExchangeInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::exchange
