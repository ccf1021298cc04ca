/*
 * Feeds the mission list to a ListView and marks the selected mission. SetData stores the list and
 * passes its size with a callback; the view then gets its rows from OnGetItemByIndex. Selection is
 * kept in the shared models and not in the rows, so SetSelectedStatus rewrites the flags and then
 * has the view start over.
 */
#include "game/ui/MissionListScrollView.h"

#include "game/ui/MenuScreenKit.h"
#include "game/ui/MissionBtnItem.h"

namespace game::ui {

void MissionListScrollView::SetData(game::net::ModelList<game::net::MissionModel> missions) {
    _lstDatas = std::move(missions);
    int count = _lstDatas ? static_cast<int>(_lstDatas->size()) : 0;
    // The callback captures this, so the view must not call it after this component is gone.
    MenuScreenKit::ShowItems(mainScrollView.Get(), count, [this](engine::ui::ListView& v, int index) {
        return OnGetItemByIndex(v, index);
    });
}

void MissionListScrollView::SetSelectedStatus(const game::net::MissionModel& model) {
    if (!_lstDatas) {
        return;
    }
    std::string id = model.Id.value_or("");
    for (const auto& mission : *_lstDatas) {
        if (mission) {
            // Assigned for each mission, match or not, so the earlier selection is cleared in the
            // same pass.
            mission->IsSelected = mission->IsExact(id);
        }
    }
    if (engine::ui::ListView* view = mainScrollView.Get(); view && view->IsInitialized()) {
        view->SetItemCount(static_cast<int>(_lstDatas->size()), true);
    }
}

engine::ui::ListItem* MissionListScrollView::OnGetItemByIndex(engine::ui::ListView& view, int index) {
    if (!_lstDatas || index < 0 || index >= static_cast<int>(_lstDatas->size()) || !(*_lstDatas)[index]) {
        return nullptr;
    }
    // A row of another type casts to null, and the view then gets null.
    auto* row = dynamic_cast<MissionBtnItem*>(view.TakeItem(ItemTemplate));
    if (row) {
        row->SetItemData((*_lstDatas)[index]);
    }
    return row;
}

void MissionListScrollView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("mainScrollView", mainScrollView);
}

} // namespace game::ui
