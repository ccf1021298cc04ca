#pragma once

#include "framework/modules/purchasing/IPurchaser.h"

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::purchasing {

// Saves and restores a purchaser's pending purchases in the profile.
class PurchasingExtensions {
public:
    // The record takes the purchaser's pending list object itself and is written.
    // False when the record could not be written.
    static bool Save(IPurchaser& purchaser, core::IPersistentStorage& storage);
    // The purchaser takes the record's list object itself (an empty one on a fresh profile).
    static void Load(IPurchaser& purchaser, core::IPersistentStorage& storage);
};

} // namespace framework::modules::purchasing
