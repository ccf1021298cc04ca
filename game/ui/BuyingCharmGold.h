#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "game/ui/CharmItem.h"

namespace game::ui {

// The price of a store icon's charm, after the gold coin: "<sprite=8>" and the price, set each time the icon
// is enabled.
class BuyingCharmGold : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override { ShowPrice(); }
    // The price of the icon's charm; also bound to the icon's data event, since a recycled cell is enabled
    // before it gets its charm.
    void ShowPrice();
    void SetParts(CharmItem* charmItem, engine::ui::Text* txtGoldToBuy) {
        _charmItem = charmItem;
        _txtGoldToBuy = txtGoldToBuy;
    }
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<CharmItem> _charmItem;
    engine::Ref<engine::ui::Text> _txtGoldToBuy;
};

MENAGERIE_TYPE(BuyingCharmGold, "game::ui::BuyingCharmGold", engine::Component)

} // namespace game::ui
