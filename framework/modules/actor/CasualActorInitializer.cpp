/*
 * Builds one actor at load time and hands it to the actor manager. The actor's setting record
 * decides whether anything is built at all. Saved components are tried first, and when the load
 * reports nothing, a fresh inventory and equipment are assembled from that record. Both paths meet
 * at the registration, so the manager receives the actor with its components already in place.
 */
#include "framework/modules/actor/CasualActorInitializer.h"

#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/ActorManagerInitializer.h"
#include "framework/modules/actor/ActorSettingDatabase.h"
#include "framework/modules/actor/CasualActorExtensions.h"
#include "framework/modules/actor/EquimentSlot.h"
#include "framework/modules/actor/Equipable.h"
#include "framework/modules/actor/IActorManager.h"
#include "framework/modules/inventory/Inventory.h"

namespace framework::modules::actor {

// Names the loaders behind the three services that InitializeBody looks up in the service locator:
// the storage, the actor manager and the manifest.
std::vector<engine::Type> CasualActorInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<ActorManagerInitializer>(), engine::Type::Of<core::ManifestInitializer>()};
}

void CasualActorInitializer::Reflect(engine::Visitor& visitor) {
    core::BaseLoader::Reflect(visitor);
    visitor.Field("actorId", actorId);
}

engine::Routine CasualActorInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    std::shared_ptr<ActorSettingDatabase> settings =
        manifest ? manifest->GetTable<ActorSettingDatabase>() : nullptr;
    std::shared_ptr<core::VirtualItemDatabase> items =
        manifest ? manifest->GetTable<core::VirtualItemDatabase>() : nullptr;
    // A missing manifest, table or record all end as a null setting. The routine then finishes
    // without registering an actor, even if the profile holds a saved one.
    std::shared_ptr<ActorSetting> setting = settings ? settings->GetRecord(actorId) : nullptr;
    if (!setting) {
        co_return;
    }

    auto actor = std::make_shared<Actor>(actorId);
    if (storage && CasualActorExtensions::Load(*actor, *storage)) {
        // A loaded inventory comes without its item table, so it is attached here; the table is
        // null when the manifest has none.
        if (auto inventory = actor->Get<inventory::IInventory>("default")) {
            inventory->SetDatabase(items);
        }
    } else {
        auto inventory = std::make_shared<inventory::Inventory>(items);
        for (const InventoryItemSetting& item : setting->inventoryItems) {
            inventory->UpdateItem(item.itemId, item.quantity, nullptr);
            if (item.isInfiniteAmount) {
                // The update takes only an amount, so the infinite flag is set on the entry
                // afterwards. The entry is looked up again because the inventory may not have kept
                // the item.
                if (auto entry = inventory->GetItemWithId(item.itemId)) {
                    entry->isInfiniteQuantity = true;
                }
            }
        }
        auto equipable = std::make_shared<Equipable>();
        for (const EquimentItemSetting& slotSetting : setting->equimentSlots) {
            std::shared_ptr<core::VirtualItem> record =
                items ? items->GetRecord(slotSetting.equimentId) : nullptr;
            auto slot = std::make_shared<EquimentSlot>();
            // The slot takes its kind from the runtime type of its starting item. Without a record
            // the kind is empty, and a lookup of slots by type never returns that slot.
            slot->SetDefaultData(slotSetting.slotId, slotSetting.equimentId,
                                 record ? engine::Type::FromObject(*record) : engine::Type());
            equipable->AddSlot(slot);
        }
        // Both components are stored under their interface types, so they are found as IInventory
        // and IEquipable but not as the concrete classes.
        actor->Add<inventory::IInventory>(inventory, false, "default");
        actor->Add<IEquipable>(equipable, false, "default");
    }
    if (auto* manager = core::ServiceLocator::Get<IActorManager>("default")) {
        manager->AddActor(actor);
    }
}

} // namespace framework::modules::actor
