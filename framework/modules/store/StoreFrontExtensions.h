#pragma once

#include "framework/modules/store/IStoreFront.h"

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::store {

// Saves and restores the store front's pending transactions in the profile.
class StoreFrontExtensions {
public:
    // The record takes the store front's live pending list and is written.
    // False when the record could not be written.
    static bool Save(IStoreFront& storeFront, core::IPersistentStorage& storage);
    // The store front takes the record's list object itself.
    static void Load(IStoreFront& storeFront, core::IPersistentStorage& storage);
};

} // namespace framework::modules::store
