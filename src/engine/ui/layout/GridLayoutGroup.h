#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Gives its children one size and sets them in rows from the top left; with a fixed row count, in columns.
class GridLayoutGroup : public LayoutGroup {
public:
    /// A flexible grid has as many columns as its width holds.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(Type<GridLayoutGroup>& type);

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }

    Constraint GetConstraint() const { return constraint; }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// The columns and rows that so many cells take up.
    Vector2Int Dimensions(int cellCount) const;
    int ColumnsThatFit() const;
    /// Of so many cells with the gaps between them.
    float Length(Axis axis, int cells) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    /// Of the fixed columns or rows. Less than 1 counts as 1.
    int constraintCount = 1;
};

}  // namespace Engine
