/*
 * Keeps the racers sorted and feeds them to a list view. SetData stores and sorts them, then
 * passes on the count and a callback that fills a row for a requested index.
 */
#include "game/ui/LeaderBoardScrollView.h"

#include <algorithm>

#include "game/ui/MenuScreenKit.h"
#include "game/ui/RacerItem.h"

namespace game::ui {

void LeaderBoardScrollView::SetData(game::net::ModelList<game::net::Models::RacerModel> racers) {
    // A null list becomes an empty one, so old racers are cleared.
    _lstDatas =
        racers ? std::move(racers) : game::net::MakeList<std::shared_ptr<game::net::Models::RacerModel>>();
    SortData();
    int count = static_cast<int>(_lstDatas->size());
    MenuScreenKit::ShowItems(mainScrollView.Get(), count, [this](engine::ui::ListView& v, int index) {
        return OnGetItemByIndex(v, index);
    });
}

void LeaderBoardScrollView::SortData() {
    if (!_lstDatas) {
        return;
    }
    // A missing row sorts last rather than crashing the comparison.
    std::stable_sort(_lstDatas->begin(), _lstDatas->end(), [](const auto& a, const auto& b) {
        // Two missing rows compare as equal, which keeps the strict ordering the sort requires.
        if (!a || !b) {
            return a && !b;
        }
        return a->RankIndex < b->RankIndex;
    });
}

engine::ui::ListItem* LeaderBoardScrollView::OnGetItemByIndex(engine::ui::ListView& view, int index) {
    if (!_lstDatas || index < 0 || index >= static_cast<int>(_lstDatas->size()) || !(*_lstDatas)[index]) {
        return nullptr;
    }
    // Index 0 is the first place, so even indexes take the odd look.
    auto* row = dynamic_cast<RacerItem*>(view.TakeItem(index % 2 == 0 ? OddTemplate : EvenTemplate));
    if (row) {
        row->SetData(*(*_lstDatas)[index]);
    }
    return row;
}

void LeaderBoardScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("mainScrollView", mainScrollView);
}

} // namespace game::ui
