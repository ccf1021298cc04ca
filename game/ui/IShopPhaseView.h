#pragma once

#include "engine/core/Task.h"

namespace game::ui {

// The shop-phase screen under "shop_view" in the game scenes; the menu's charm store under the same
// name does not implement it.
class IShopPhaseView {
public:
    virtual ~IShopPhaseView() = default;
    // Redraws the shop; with recall, after refreshing the run from the server.
    virtual engine::Task<> ReloadView(bool recall) = 0;
};

} // namespace game::ui
