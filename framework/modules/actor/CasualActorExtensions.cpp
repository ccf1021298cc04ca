/*
 * Moves an actor's inventory and equipment into and out of the profile's save record. Save finds
 * or creates the actor's entry by id, updates the parts the actor has and stores the whole record.
 * Load goes the other way: it builds new components from the entry and puts them in place of the
 * actor's present ones.
 */
#include "framework/modules/actor/CasualActorExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/actor/CasualGameActorSaveData.h"
#include "framework/modules/actor/EquimentSlot.h"
#include "framework/modules/actor/Equipable.h"
#include "framework/modules/actor/IActor.h"
#include "framework/modules/inventory/Inventory.h"

namespace framework::modules::actor {
namespace {

void SaveInventory(CasualActorSaveData& entry, const inventory::IInventory& inventory) {
    // The name is taken when this part is first created; later saves replace the items alone.
    if (!entry.actorInventory) {
        entry.actorInventory = std::make_shared<ActorInventorySaveData>();
        entry.actorInventory->inventoryName = inventory.Name();
    }
    // The map is shared, not copied, so changes to the inventory after a save also show in this
    // entry.
    entry.actorInventory->items = inventory.ItemMap();
}

// Merges by slot id and removes nothing. With "head" and "hand" saved and an actor that has "hand"
// and "feet", the result is "head" untouched, "hand" updated in place and "feet" appended.
void SaveEquipment(CasualActorSaveData& entry, const IEquipable& equipable) {
    if (!entry.actorEquipment) {
        entry.actorEquipment = std::make_shared<ActorEquipmentSlotSaveData>();
    }
    std::vector<ActorEquipmentSaveData>& saved = entry.actorEquipment->slots;
    for (const auto& slot : equipable.Slots()) {
        auto it = std::find_if(saved.begin(), saved.end(), [&](const auto& s) { return s.id == slot->Id(); });
        if (it == saved.end()) {
            ActorEquipmentSaveData added;
            added.id = slot->Id();
            saved.push_back(added);
            // Appending may move the vector's storage, so the iterator is taken anew.
            it = std::prev(saved.end());
        }
        it->equipmentId = slot->EquimentId();
        it->equimentType = slot->EquimentType();
    }
}

} // namespace

bool CasualActorExtensions::Save(IActor& actor, core::IPersistentStorage& storage) {
    std::shared_ptr<CasualGameActorSaveData> record = storage.GetProfileData<CasualGameActorSaveData>();
    // A reference into the record's map, so filling it below also puts the new entry in the
    // record.
    std::shared_ptr<CasualActorSaveData>& entry = record->actors[actor.Id()];
    if (!entry) {
        entry = std::make_shared<CasualActorSaveData>();
        entry->actorId = actor.Id();
    }
    // An actor without this component keeps whatever was saved for it before; the same holds for
    // equipment.
    if (auto inventory = actor.Get<inventory::IInventory>("default")) {
        SaveInventory(*entry, *inventory);
    }
    if (auto equipable = actor.Get<IEquipable>("default")) {
        SaveEquipment(*entry, *equipable);
    }
    return storage.SaveSingleProfileData(record);
}

bool CasualActorExtensions::Load(IActor& actor, core::IPersistentStorage& storage) {
    std::shared_ptr<CasualGameActorSaveData> record = storage.GetProfileData<CasualGameActorSaveData>();
    const std::shared_ptr<CasualActorSaveData>* found = record->actors.TryGet(actor.Id());
    // Returns before the actor is touched, so a failed load leaves its components as they were.
    if (!found || !*found) {
        return false;
    }
    const CasualActorSaveData& entry = **found;
    // Created even when the entry has no inventory part, so a successful load replaces the actor's
    // inventory with an empty one in that case. Equipment is treated the same way.
    auto inventory = std::make_shared<inventory::Inventory>();
    if (entry.actorInventory) {
        inventory->SetName(entry.actorInventory->inventoryName);
        inventory->SetDefaultItems(entry.actorInventory->items);
    }
    auto equipable = std::make_shared<Equipable>();
    if (entry.actorEquipment) {
        for (const ActorEquipmentSaveData& saved : entry.actorEquipment->slots) {
            auto slot = std::make_shared<EquimentSlot>();
            slot->SetDefaultData(saved.id, saved.equipmentId, saved.equimentType);
            equipable->AddSlot(slot);
        }
    }
    // Done last, so that nobody reaches a half-filled inventory or slot list through the actor.
    actor.Replace<inventory::IInventory>(inventory);
    actor.Replace<IEquipable>(equipable);
    return true;
}

} // namespace framework::modules::actor
