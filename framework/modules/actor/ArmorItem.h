/*
 * Gives armor a registered type of its own, with everything else inherited from EquipmentItem.
 */
#pragma once

#include "framework/modules/actor/EquipmentItem.h"

namespace framework::modules::actor {

class ArmorItem : public EquipmentItem {};

MENAGERIE_TYPE(ArmorItem, "framework::modules::actor::ArmorItem", EquipmentItem)

} // namespace framework::modules::actor
