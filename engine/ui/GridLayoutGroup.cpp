/*
 * Arranges children in a grid of equal cells. GridShape derives the columns and rows from the
 * constraint or the available width, and Apply aligns the whole block inside the padding before
 * placing each child.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) {
        return;
    }
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = std::min(n, _constraintCount);
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The setter keeps
        // the count at 1 or more.
        rows = (n + _constraintCount - 1) / _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = std::min(n, _constraintCount);
        columns = (n + _constraintCount - 1) / _constraintCount;
    } else {
        RectTransform* self = Self();
        float width = self ? self->GetRect().width - Padding().Horizontal() : 0;
        // The last column needs no gap after it, so one spacing is added to the width: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra absorbs rounding
        // error.
        int fit =
            _cellSize.x + _spacing.x > 0
                ? static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)))
                : n;
        // At least one column, even when the rectangle is narrower than a cell.
        columns = std::clamp(fit, 1, n);
        rows = (n + columns - 1) / columns;
    }
}

void GridLayoutGroup::Apply() {
    RectTransform* self = Self();
    if (!self) {
        return;
    }
    std::vector<RectTransform*> children = LayoutChildren();
    int n = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    if (n == 0) {
        return;
    }
    Rect r = self->GetRect();
    const RectOffset& pad = Padding();
    float blockW = columns * _cellSize.x + (columns - 1) * _spacing.x;
    float blockH = rows * _cellSize.y + (rows - 1) * _spacing.y;
    float x0 = pad.left + (r.width - pad.Horizontal() - blockW) * world::AnchorX(ChildAlignment());
    float y0 = pad.top + (r.height - pad.Vertical() - blockH) * world::AnchorY(ChildAlignment());
    for (int i = 0; i < n; ++i) {
        // With 2 fixed rows, child 3 lands in column 1, row 1.
        int col = _constraint == GridConstraint::FixedRowCount ? i / rows : i % columns;
        int row = _constraint == GridConstraint::FixedRowCount ? i % rows : i / columns;
        Place(children[static_cast<size_t>(i)], r, x0 + col * (_cellSize.x + _spacing.x),
              y0 + row * (_cellSize.y + _spacing.y), _cellSize.x, _cellSize.y);
    }
}

void GridLayoutGroup::Reflect(Visitor& visitor) {
    LayoutGroup::Reflect(visitor);
    visitor.Field("cellSize", _cellSize);
    visitor.Field("spacing", _spacing);
    visitor.Field("constraint", _constraint);
    visitor.Field("constraintCount", _constraintCount);
}

} // namespace engine::ui
