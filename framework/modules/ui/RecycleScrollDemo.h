/*
 * Joins sample data and scroll view in one component that is its own data source. The template and
 * the view are assigned from outside or through reflection, and Start then hands this object to
 * the view. The view pulls everything else through the interface overrides.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/modules/ui/IRecycleDataSource.h"
#include "framework/modules/ui/RecycleScrollView.h"

namespace framework::modules::ui {

// The sample data source: fifty numbered items of 200 along the scroll direction.
class RecycleScrollDemo : public engine::Component, public IRecycleDataSource {
public:
    void SetItemTemplate(RecycleScrollItem* item) { _itemTemplate = item; }
    void SetScrollView(RecycleScrollView* view) { _scrollView = view; }
    const std::vector<int>& ItemData() const { return _itemData; }

    // Zero until Start has filled the data, so the view must not be built earlier.
    int GetItemCount() override { return static_cast<int>(_itemData.size()); }
    void SetCell(RecycleScrollItem& cell, int index) override;
    engine::Vector2 CellSize(int index) override;
    RecycleScrollItem* GetTemplate(int index) override { return _itemTemplate.Get(); }

    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<RecycleScrollItem> _itemTemplate;
    engine::Ref<RecycleScrollView> _scrollView;
    std::vector<int> _itemData;
};

MENAGERIE_TYPE(RecycleScrollDemo, "framework::modules::ui::RecycleScrollDemo", engine::Component)

} // namespace framework::modules::ui
