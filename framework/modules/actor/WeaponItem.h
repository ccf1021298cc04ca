/*
 * Adds no members to EquipmentItem; only its own registered type distinguishes it.
 */
#pragma once

#include "framework/modules/actor/EquipmentItem.h"

namespace framework::modules::actor {

class WeaponItem : public EquipmentItem {};

MENAGERIE_TYPE(WeaponItem, "framework::modules::actor::WeaponItem", EquipmentItem)

} // namespace framework::modules::actor
