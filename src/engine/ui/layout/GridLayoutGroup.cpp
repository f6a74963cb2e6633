/*
 * Measures and places a grid of equal cells, one axis at a time. Both steps take their columns and
 * rows from Dimensions, except for a flexible grid's width: its column count depends on that
 * width, so the measure uses the cell count instead.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

namespace Engine {
namespace {

/// Rounding must not push a cell that fits exactly into the next row.
constexpr float fitTolerance = 0.01f;

}  // namespace

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("constraint", &GridLayoutGroup::constraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
    const int cellCount = static_cast<int>(Members().size());
    const auto padded = [&](int cells) { return Length(axis, cells) + TotalPadding(axis); };

    // Like a text, it would take one line and can wrap down to a single column.
    if (axis == Axis::Horizontal && constraint == Constraint::Flexible) {
        // Three cells of 100 with gaps of 10 ask for at least 100 and prefer 320, plus padding. An
        // empty grid asks for its padding alone.
        return {padded(std::min(cellCount, 1)), padded(cellCount)};
    }

    const float size = padded(Dimensions(cellCount)[IndexOf(axis)]);
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<Ref<RectTransform>> cells = Members();
    const int cellCount = static_cast<int>(cells.size());
    const Vector2Int dimensions = Dimensions(cellCount);

    const int i = IndexOf(axis);
    const float start = RoomBefore(axis, InnerSize(axis) - Length(axis, dimensions[i]));
    for (int number = 0; number < cellCount; ++number) {
        // Fixed rows fill downwards: with 2 rows, cell 3 is at column 1, row 1. Otherwise rows
        // fill first: with 3 columns, cell 4 is there.
        const Vector2Int place = constraint == Constraint::FixedRowCount
                                     ? Vector2Int(number / dimensions.y, number % dimensions.y)
                                     : Vector2Int(number % dimensions.x, number / dimensions.x);
        Place(cells[number], axis, start + place[i] * (cellSize[i] + spacing[i]), cellSize[i]);
    }
}

Vector2Int GridLayoutGroup::Dimensions(int cellCount) const {
    // Without cells, the clamp below would have a lower bound above its upper one.
    if (cellCount == 0) {
        return {0, 0};
    }

    const int limit = constraint == Constraint::Flexible ? ColumnsThatFit() : constraintCount;
    const int perLine = Clamp(limit, 1, cellCount);
    // Rounds up so that a part-filled line counts: 7 cells at 3 per line make 9 / 3 = 3 lines.
    const int lines = (cellCount + perLine - 1) / perLine;
    return constraint == Constraint::FixedRowCount ? Vector2Int(lines, perLine) : Vector2Int(perLine, lines);
}

int GridLayoutGroup::ColumnsThatFit() const {
    // The last column needs no gap after it, so one gap is added to the width: (320 + 10) / (100 +
    // 10) gives 3 columns.
    return FloorToInt((InnerSize(Axis::Horizontal) + spacing.x + fitTolerance) / (cellSize.x + spacing.x));
}

float GridLayoutGroup::Length(Axis axis, int cells) const {
    return cells * cellSize[IndexOf(axis)] + std::max(cells - 1, 0) * spacing[IndexOf(axis)];
}

}  // namespace Engine
