/*
 * Adapts a row-and-column callback to the recycling view's plain item index.
 */
#include "engine/ui/GridView.h"

namespace engine::ui {

void GridView::Initialize(int count, ItemCallback callback) {
    _callback = std::move(callback);
    InitializeWithCount(count);
}

ListItem* GridView::Provide(int index) {
    if (!_callback) {
        return nullptr;
    }
    int line = index / _fixedCount, k = index % _fixedCount;
    return IsVertical() ? _callback(*this, index, line, k) : _callback(*this, index, k, line);
}

void GridView::Reflect(Visitor& visitor) {
    RecyclingView::Reflect(visitor);
    visitor.Field("fixedCount", _fixedCount);
}

} // namespace engine::ui
