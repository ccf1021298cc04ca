#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/ui/CharmGridAdapter.h"

namespace game::ui {

// A charm icon of the inventory's grid.
class CharmInInventory : public CharmGridAdapter {};

MENAGERIE_TYPE(CharmInInventory, "game::ui::CharmInInventory", CharmGridAdapter)

} // namespace game::ui
