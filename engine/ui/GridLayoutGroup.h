#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size from the top-left, row by row (column by column with a fixed
// row count); the column count is fixed
// or as many as fit. The block of cells is placed in the rectangle by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s) {
        _cellSize = s;
        MarkDirty();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) {
        _spacing = s;
        MarkDirty();
    }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c) {
        _constraint = c;
        MarkDirty();
    }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n) {
        _constraintCount = n < 1 ? 1 : n;
        MarkDirty();
    }
    // Columns and rows for a number of children in the current rectangle.
    void GridShape(int childCount, int& columns, int& rows) const;

    void Apply() override;
    void Reflect(Visitor& visitor) override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

MENAGERIE_TYPE(GridLayoutGroup, "engine::ui::GridLayoutGroup", LayoutGroup)

} // namespace engine::ui
