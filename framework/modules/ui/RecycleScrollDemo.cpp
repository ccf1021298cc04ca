/*
 * Feeds the sample list: Start creates the numbers 0 to 49 and starts the view, which then calls
 * back for sizes and contents.
 */
#include "framework/modules/ui/RecycleScrollDemo.h"

#include <string>

#include "framework/modules/ui/RecycleScrollItemDemo.h"

namespace framework::modules::ui {

void RecycleScrollDemo::Start() {
    _itemData.clear();
    for (int i = 0; i < 50; ++i) {
        _itemData.push_back(i);
    }
    if (auto* view = _scrollView.Get()) {
        // The source must be set first, because the view's build routine stops with an error when
        // it finds none.
        view->SetDataSource(this);
        view->InitView();
    }
}

void RecycleScrollDemo::SetCell(RecycleScrollItem& cell, int index) {
    auto* demo = dynamic_cast<RecycleScrollItemDemo*>(&cell);
    if (demo && index >= 0 && index < GetItemCount()) {
        if (auto* label = demo->Label()) {
            label->SetText(std::to_string(_itemData[static_cast<size_t>(index)]));
        }
    }
}

engine::Vector2 RecycleScrollDemo::CellSize(int) {
    auto* view = _scrollView.Get();
    bool horizontal = view && !view->IsVertical();
    // The 200 lies along the scroll direction; the view does not read the 1080 across it.
    return horizontal ? engine::Vector2(200, 1080) : engine::Vector2(1080, 200);
}

void RecycleScrollDemo::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_itemTemplate", _itemTemplate);
    visitor.Field("_scrollView", _scrollView);
}

} // namespace framework::modules::ui
