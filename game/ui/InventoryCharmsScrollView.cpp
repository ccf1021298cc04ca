/*
 * Keeps the charm list and feeds it to a grid that asks for its cells by index. Each change,
 * whether a new list, an added charm or a removed one, passes through SetData, which drops null
 * entries, sorts and then shows the grid again. The cell callback reads the same list, so an index
 * refers to the sorted order.
 */
#include "game/ui/InventoryCharmsScrollView.h"

#include <algorithm>
#include <cctype>

#include "game/ui/CharmItem.h"
#include "game/ui/CharmsEquipDrag.h"
#include "game/ui/MenuScreenKit.h"

namespace game::ui {

namespace {
// The cell's icon: on the cell itself, or the one the equipment screen's drag holds, which is away from the
// cell while it is dragged or waits for its request (the grid may be refilled meanwhile).
CharmItem* CellIcon(engine::GameObject& cell) {
    if (auto* icon = cell.GetComponent<CharmItem>()) {
        return icon;
    }
    auto* drag = cell.GetComponent<CharmsEquipDrag>();
    return drag ? drag->Item() : nullptr;
}
} // namespace

int InventoryCharmsScrollView::GetPriorityByRarity(const std::string& rarity) {
    std::string lower = rarity;
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF. "Epic" and "EPIC" both become "epic" and give 3.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "common") {
        return 1;
    }
    if (lower == "uncommon") {
        return 2;
    }
    if (lower == "epic") {
        return 3;
    }
    if (lower == "rare") {
        return 4;
    }
    if (lower == "legendary") {
        return 5;
    }
    return 0;
}

void InventoryCharmsScrollView::SetData(game::net::ModelList<game::net::CharmModel> charms) {
    // A null list becomes an empty one, so the grid still shows its spacers and the steps below
    // can dereference it.
    _lstDatas = charms ? std::move(charms) : game::net::MakeList<std::shared_ptr<game::net::CharmModel>>();
    // Nulls must go before sorting, because the comparison dereferences both charms.
    std::erase(*_lstDatas, nullptr);
    SortData();
    // The item count includes the spacers: 10 charms give 14 cells, with indices 10 to 13 as
    // spacers.
    MenuScreenKit::ShowItems(mainScrollView.Get(), static_cast<int>(_lstDatas->size()) + SpacerCells,
                             [this](engine::ui::GridView& grid, int index, int row, int column) {
                                 return OnGetItemByRowColumn(grid, index, row, column);
                             });
}

void InventoryCharmsScrollView::AddCharm(std::shared_ptr<game::net::CharmModel> charm) {
    if (!_lstDatas) {
        _lstDatas = game::net::MakeList<std::shared_ptr<game::net::CharmModel>>();
    }
    // A null charm is not added, but the grid is still refreshed.
    if (charm) {
        _lstDatas->push_back(std::move(charm));
    }
    SetData(_lstDatas);
}

void InventoryCharmsScrollView::RemoveCharm(const std::string& charmId) {
    if (!_lstDatas) {
        return;
    }
    auto at = std::find_if(_lstDatas->begin(), _lstDatas->end(),
                           [&](const auto& charm) { return charm && charm->IsExact(charmId); });
    if (at != _lstDatas->end()) {
        _lstDatas->erase(at);
    }
    // The grid is refreshed even if no charm matched the id.
    SetData(_lstDatas);
}

std::shared_ptr<game::net::CharmModel> InventoryCharmsScrollView::GetFirstItem() const {
    // After SetData this is a charm of the highest rarity present, or null for an empty or unset
    // list.
    return _lstDatas && !_lstDatas->empty() ? _lstDatas->front() : nullptr;
}

void InventoryCharmsScrollView::SortData() {
    if (!_lstDatas) {
        return;
    }
    // A stable sort keeps charms of equal rarity in their incoming order. A charm without a rarity
    // gets priority 0 and lands after the known ones.
    std::stable_sort(_lstDatas->begin(), _lstDatas->end(), [](const auto& a, const auto& b) {
        return GetPriorityByRarity(a->Rarity.value_or("")) > GetPriorityByRarity(b->Rarity.value_or(""));
    });
}

engine::ui::ListItem* InventoryCharmsScrollView::OnGetItemByRowColumn(engine::ui::GridView& grid,
                                                                      int itemIndex, int row, int column) {
    int charms = _lstDatas ? static_cast<int>(_lstDatas->size()) : 0;
    // The upper bound matches the count given in SetData, and an index outside it yields no cell.
    if (itemIndex < 0 || itemIndex >= charms + SpacerCells) {
        return nullptr;
    }
    if (itemIndex >= charms) {
        return grid.TakeItem(SpacingTemplate);
    }
    engine::ui::ListItem* cell = grid.TakeItem(ItemTemplate);
    // If the grid gives no cell, or the cell has no icon, the data step is skipped and the cell is
    // returned as it is.
    if (auto* icon = cell ? CellIcon(*cell->GetGameObject()) : nullptr) {
        icon->SetData((*_lstDatas)[itemIndex]);
    }
    return cell;
}

void InventoryCharmsScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("mainScrollView", mainScrollView);
}

} // namespace game::ui
