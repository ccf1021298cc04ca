/*
 * Changes the item id held by a slot and raises the matching events. Equip goes through Unequip
 * first, so listeners hear the old item leave before the new one arrives, even when both ids are
 * equal.
 */
#include "framework/modules/actor/EquimentSlot.h"

namespace framework::modules::actor {

void EquimentSlot::Equip(const std::string& equimentId) {
    std::string incoming = equimentId; // the argument may be this slot's own id
    Unequip();
    if (incoming.empty()) {
        return;
    }
    _equimentId = std::move(incoming);
    _onEquiped.Invoke(*this, _equimentId);
}

void EquimentSlot::Unequip() {
    if (_equimentId.empty()) {
        return;
    }
    // The copy keeps the listeners' argument unchanged if one of them alters the slot during the
    // event.
    std::string outgoing = _equimentId;
    _onUnequiped.Invoke(*this, outgoing);
    _equimentId.clear();
}

void EquimentSlot::SetDefaultData(std::string id, std::string equimentId, engine::Type equimentType) {
    _id = std::move(id);
    _equimentId = std::move(equimentId);
    _equimentType = equimentType;
}

} // namespace framework::modules::actor
