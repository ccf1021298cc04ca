#pragma once

#include "framework/core/VirtualItem.h"

namespace framework::modules::actor {

// A crafting material; not wearable.
class MaterialItem : public core::VirtualItem {};

MENAGERIE_TYPE(MaterialItem, "framework::modules::actor::MaterialItem", core::VirtualItem)

} // namespace framework::modules::actor
