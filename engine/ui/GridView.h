#pragma once

#include <functional>

#include "engine/ui/RecyclingView.h"

namespace engine::ui {

// A recycling grid: a fixed number of items per row (per column when it scrolls horizontally);
// the callback gets the item's index with its row and column.
class GridView : public RecyclingView {
public:
    using ItemCallback = std::function<ListItem*(GridView& view, int index, int row, int column)>;
    void Initialize(int count, ItemCallback callback);
    int FixedCount() const { return _fixedCount; }
    void SetFixedCount(int n) { _fixedCount = n < 1 ? 1 : n; }
    void Reflect(Visitor& visitor) override;

protected:
    int ItemsPerLine() const override { return _fixedCount; }
    ListItem* Provide(int index) override;

private:
    int _fixedCount = 4;
    ItemCallback _callback;
};

MENAGERIE_TYPE(GridView, "engine::ui::GridView", RecyclingView)

} // namespace engine::ui
