/*
 * Adds no data to its base; it is a distinct type that equipment slots can be matched by.
 */
#pragma once

#include "framework/modules/actor/EquipmentItem.h"

namespace framework::modules::actor {

class CostumeItem : public EquipmentItem {};

MENAGERIE_TYPE(CostumeItem, "framework::modules::actor::CostumeItem", EquipmentItem)

} // namespace framework::modules::actor
