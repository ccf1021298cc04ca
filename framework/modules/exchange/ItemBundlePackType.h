#pragma once

#include "framework/core/VorlaneScriptableEnum.h"

namespace framework::modules::exchange {

// Names a pack's kind (a chest, a loot box); it has no behaviour of its own.
class ItemBundlePackType : public core::VorlaneScriptableEnum {};

MENAGERIE_TYPE(ItemBundlePackType, "framework::modules::exchange::ItemBundlePackType",
               core::VorlaneScriptableEnum)

} // namespace framework::modules::exchange
