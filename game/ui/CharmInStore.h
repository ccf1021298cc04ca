#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/ui/CharmGridAdapter.h"

namespace game::ui {

// A charm icon of the store's grid, with its price.
class CharmInStore : public CharmGridAdapter {
public:
    // The selection frame as OnDataSet, and the price text.
    void SetGold();
    void SetBuyPrice(engine::ui::Text* buyPrice) { _buyPrice = buyPrice; }

    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnIconData() override { SetGold(); }

private:
    engine::Ref<engine::ui::Text> _buyPrice;
};

MENAGERIE_TYPE(CharmInStore, "game::ui::CharmInStore", CharmGridAdapter)

} // namespace game::ui
