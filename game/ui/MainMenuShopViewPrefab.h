#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class MainMenuShopViewController;

// The main menu's "shop_view", the charm store: the catalogue's grid with each charm's price, the chosen
// charm's detail with its price and the buy button, the gold with the add-gold button, and the fly-in picture
// of a bought charm. Built inactive.
class MainMenuShopViewPrefab {
public:
    static MainMenuShopViewController* Build(engine::Transform* parent);
};

} // namespace game::ui
