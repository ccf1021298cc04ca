/*
 * Defines an equipment kind that differs from its base by type alone, adding no members.
 */
#pragma once

#include "framework/modules/actor/EquipmentItem.h"

namespace framework::modules::actor {

class AccessoryItem : public EquipmentItem {};

MENAGERIE_TYPE(AccessoryItem, "framework::modules::actor::AccessoryItem", EquipmentItem)

} // namespace framework::modules::actor
