/*
 * Feeds the avatar list to a recycling grid. SetData keeps the list and tells the grid the count;
 * the grid then asks OnGetItemByRowColumn for cells by flat index, which reads that same list.
 */
#include "game/ui/AvatarSelectScrollView.h"

#include "game/ui/AvatarItem.h"

namespace game::ui {

void AvatarSelectScrollView::SetData(const List& datas) {
    // Must precede the grid calls below, as cells are filled from this copy. The copy shares the
    // models, so a selection made in a cell is seen here.
    _lstDatas = datas;
    engine::ui::GridView* grid = _mainScrollView.Get();
    if (!grid) {
        return;
    }
    int count = static_cast<int>(_lstDatas.size());
    if (grid->IsInitialized()) {
        grid->SetItemCount(count, true);
        grid->RefreshShownItems();
    } else {
        grid->Initialize(count, [this](engine::ui::GridView& view, int index, int row, int column) {
            return OnGetItemByRowColumn(view, index, row, column);
        });
    }
}

engine::ui::ListItem* AvatarSelectScrollView::OnGetItemByRowColumn(engine::ui::GridView& grid, int itemIndex,
                                                                   int, int) {
    // With 5 avatars, indexes 0 to 4 can get a cell; others get none.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_lstDatas.size())) {
        return nullptr;
    }
    auto* item = dynamic_cast<AvatarItem*>(grid.TakeItem(ItemTemplate));
    if (!item) {
        return nullptr;
    }
    item->SetData(_lstDatas[static_cast<size_t>(itemIndex)]);
    item->SetInitialized(true);
    return item;
}

void AvatarSelectScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("mainScrollView", _mainScrollView);
}

} // namespace game::ui
