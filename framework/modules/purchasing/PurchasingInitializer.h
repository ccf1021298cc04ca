#pragma once

#include <functional>

#include "engine/core/Task.h"
#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::purchasing {

// Waits for the platform's remote services, then creates the store purchaser with the product
// table and the saved pending purchases, starts it and registers it as IPurchaser.
class PurchasingInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;

    // Starts the remote services in the "production" environment; a failure is logged as an error
    // and the callback still runs.
    static engine::Task<> WaitForServiceInitialize(std::function<void()> callback);
};

MENAGERIE_TYPE(PurchasingInitializer, "framework::modules::purchasing::PurchasingInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::purchasing
