/*
 * Picks the store that serves purchases and hands it the listener and the products gathered in a
 * builder. Callers fill a ConfigurationBuilder first; InAppPurchasing::Initialize then asks the
 * builder's module for a store and passes the product list on. The store set by SetStore is
 * process-wide, not kept per module object.
 */
#include "engine/services/InAppPurchase.h"

#include "engine/data/AssetDatabase.h"
#include "engine/services/SimulatedStore.h"
#include "engine/services/UnavailableStore.h"

namespace engine::services {
namespace {

std::shared_ptr<IStore>& ChosenStore() {
    static std::shared_ptr<IStore> store;
    return store;
}

} // namespace

std::shared_ptr<StandardPurchasingModule> StandardPurchasingModule::Instance() {
    static auto module = std::make_shared<StandardPurchasingModule>();
    return module;
}

std::shared_ptr<IStore> StandardPurchasingModule::Store() const {
    // The choice is made anew on each call, so SetStore affects later calls and not a store
    // already handed out.
    if (ChosenStore()) {
        return ChosenStore();
    }
    // A simulated store configured in the data assets stands in for the platform's store.
    auto configured = engine::data::AssetDatabase::Shared().All<SimulatedStore>();
    if (!configured.empty()) {
        return configured.front();
    }
    static auto unavailable = std::make_shared<UnavailableStore>();
    return unavailable;
}

void StandardPurchasingModule::SetStore(std::shared_ptr<IStore> store) {
    ChosenStore() = std::move(store);
}

ConfigurationBuilder ConfigurationBuilder::Instance(std::shared_ptr<IPurchasingModule> module) {
    ConfigurationBuilder builder;
    builder._module = std::move(module);
    return builder;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& storeSpecificId,
                                                       StoreProductType type) {
    _products.push_back(ProductDefinition{storeSpecificId, type});
    return *this;
}

void InAppPurchasing::Initialize(std::shared_ptr<IStoreListener> listener,
                                 const ConfigurationBuilder& builder) {
    std::shared_ptr<IStore> store = builder.Module() ? builder.Module()->Store() : nullptr;
    // A missing module and a module that gives no store both end up with the standard module's
    // choice.
    if (!store) {
        store = StandardPurchasingModule::Instance()->Store();
    }
    // The store receives a weak pointer to the listener, so the caller must keep the listener
    // alive until the answer.
    store->Initialize(listener, builder.Products());
}

} // namespace engine::services
