/*
 * Keeps an actor's equipment slots in the order they were added and searches them one by one.
 * Slots are added and removed by object identity, but looked up by id or by kind.
 */
#include "framework/modules/actor/Equipable.h"

#include <algorithm>

namespace framework::modules::actor {

void Equipable::AddSlot(std::shared_ptr<IEquipmentSlot> slot) {
    // Compares pointers, not ids, so two different slots may share an id; GetEquipmentSlot then
    // returns the one added earlier.
    if (!slot || std::find(_slots.begin(), _slots.end(), slot) != _slots.end()) {
        return;
    }
    _slots.push_back(std::move(slot));
}

void Equipable::RemoveSlot(const std::shared_ptr<IEquipmentSlot>& slot) {
    auto it = std::find(_slots.begin(), _slots.end(), slot);
    if (it != _slots.end()) {
        _slots.erase(it);
    }
}

std::shared_ptr<IEquipmentSlot> Equipable::GetEquipmentSlot(const std::string& id) const {
    for (const auto& slot : _slots) {
        if (slot->Id() == id) {
            return slot;
        }
    }
    return nullptr;
}

EquipmentSlotList Equipable::GetEquipmentSlotsWithType(engine::Type type) const {
    EquipmentSlotList matching;
    if (!type) {
        return matching; // slots without a kind never match
    }
    for (const auto& slot : _slots) {
        // The kinds must be equal, so asking for a base type does not return slots of its derived
        // kinds.
        if (slot->EquimentType() == type) {
            matching.push_back(slot);
        }
    }
    return matching;
}

} // namespace framework::modules::actor
