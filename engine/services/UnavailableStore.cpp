#include "engine/services/UnavailableStore.h"

#include "engine/core/MainThread.h"

namespace engine::services {

void UnavailableStore::Initialize(std::weak_ptr<IStoreListener> listener,
                                  std::vector<ProductDefinition> products) {
    // Answers never come inside the call that asked, as with a real store.
    engine::MainThread::Post([listener] {
        if (auto target = listener.lock()) {
            target->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                       "In-app purchases are not available on this platform");
        }
    });
}

} // namespace engine::services
