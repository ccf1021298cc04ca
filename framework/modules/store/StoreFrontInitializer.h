#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::store {

// Creates the store front with its stock and pending transactions and registers it as
// IStoreFront (not unique: a later store front replaces it).
class StoreFrontInitializer : public core::ApplicationStartLoader {
public:
    static constexpr const char* StoreInventoryName = "Vorlane.Integration.Store.StoreFront";

    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(StoreFrontInitializer, "framework::modules::store::StoreFrontInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::store
