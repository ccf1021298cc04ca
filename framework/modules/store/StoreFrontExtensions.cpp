/*
 * Passes the pending transaction list between the store front and its profile record as a shared
 * list object, so neither direction rebuilds the entries.
 */
#include "framework/modules/store/StoreFrontExtensions.h"

#include "framework/core/IPersistentStorage.h"

namespace framework::modules::store {

bool StoreFrontExtensions::Save(IStoreFront& storeFront, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<StoreFrontPedingTransactionSaveData>();
    data->pendings = storeFront.PendingTransactions();
    return storage.SaveSingleProfileData<StoreFrontPedingTransactionSaveData>(data);
}

void StoreFrontExtensions::Load(IStoreFront& storeFront, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<StoreFrontPedingTransactionSaveData>();
    // A record without a list gets an empty one, so the store front is not handed null.
    if (!data->pendings) {
        data->pendings = std::make_shared<PendingTransactionList>();
    }
    storeFront.SetPendingTransactions(data->pendings);
}

} // namespace framework::modules::store
