#pragma once

#include "engine/services/InAppPurchase.h"

namespace engine::services {

// The store of a platform without in-app purchases: every start is answered, a tick later, with
// "purchasing unavailable".
class UnavailableStore : public IStore {
public:
    void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> products) override;
};

} // namespace engine::services
