#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class InventoryViewController;

// "inventory_view": the owned charms' grid, the chosen charm's detail with its selling price and the sell
// button, the empty notice and the gold. Built inactive.
class InventoryViewPrefab {
public:
    static InventoryViewController* Build(engine::Transform* parent);
};

} // namespace game::ui
