#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/GridView.h"
#include "game/net/CharmModel.h"
#include "game/net/WireTypes.h"

namespace game::ui {

// The charm grid of the inventory, the store and the equipment screen: the charms sorted by rarity (highest
// first, the server's order within one rarity) followed by four empty spacer cells.
class InventoryCharmsScrollView : public engine::Component {
public:
    static constexpr const char* ItemTemplate = "charms_item_template";
    static constexpr const char* SpacingTemplate = "spacing";
    static constexpr int SpacerCells = 4;

    void SetData(game::net::ModelList<game::net::CharmModel> charms);
    void AddCharm(std::shared_ptr<game::net::CharmModel> charm);
    // Takes out the first charm of that id (ids compared trimmed and upper-cased).
    void RemoveCharm(const std::string& charmId);
    std::shared_ptr<game::net::CharmModel> GetFirstItem() const;
    void SortData();
    // "legendary" 5, "rare" 4, "epic" 3, "uncommon" 2, "common" 1, any other 0 (compared in lower case).
    static int GetPriorityByRarity(const std::string& rarity);
    engine::ui::ListItem* OnGetItemByRowColumn(engine::ui::GridView& grid, int itemIndex, int row,
                                               int column);
    const game::net::ModelList<game::net::CharmModel>& Datas() const { return _lstDatas; }

    // Scene set-up.
    void SetGridView(engine::ui::GridView* grid) { mainScrollView = grid; }
    engine::ui::GridView* GridView() const { return mainScrollView.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::GridView> mainScrollView;
    game::net::ModelList<game::net::CharmModel> _lstDatas;
};

MENAGERIE_TYPE(InventoryCharmsScrollView, "game::ui::InventoryCharmsScrollView", engine::Component)

} // namespace game::ui
