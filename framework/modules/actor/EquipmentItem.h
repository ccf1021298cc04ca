#pragma once

#include "framework/core/VirtualItem.h"

namespace framework::modules::actor {

// Base of the wearable item kinds; a slot is typed by the kind it was set up with.
class EquipmentItem : public core::VirtualItem {
protected:
    EquipmentItem() = default; // only its kinds are items
};

MENAGERIE_TYPE(EquipmentItem, "framework::modules::actor::EquipmentItem", core::VirtualItem)

} // namespace framework::modules::actor
