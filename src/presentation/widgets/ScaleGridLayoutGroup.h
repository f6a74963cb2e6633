#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"

/// Lays its active children out in rows of a fixed number of cells, each row centred on its own count, rows
/// going down by the spacing, every cell at one scale. Unlike a layout group it runs only when asked.
class ScaleGridLayoutGroup : public Engine::Component {
public:
    static void Describe(Engine::Type<ScaleGridLayoutGroup>& type);

    /// Takes the active children again, in child order, and places and scales them. A column count below 1
    /// is refused with an error.
    void UpdateView();

    /// What the last layout placed.
    const std::vector<Engine::Ref<Engine::Transform>>& Cells() const { return cells; }

    float CellScale() const { return cellScale; }
    void SetCellScale(float value) { cellScale = value; }
    Engine::Vector2 Spacing() const { return spacing; }
    void SetSpacing(Engine::Vector2 value) { spacing = value; }
    Engine::Vector2 StartingPointOffset() const { return startingPointOffset; }
    void SetStartingPointOffset(Engine::Vector2 value) { startingPointOffset = value; }
    int FixedColumn() const { return fixedColumn; }
    void SetFixedColumn(int value) { fixedColumn = value; }

private:
    void CollectCells();
    /// `rowSize` is the number of cells in the cell's row.
    void Place(Engine::Ref<Engine::Transform> cell, int row, int column, int rowSize) const;

    std::vector<Engine::Ref<Engine::Transform>> cells;
    float cellScale = 1;
    Engine::Vector2 spacing;
    Engine::Vector2 startingPointOffset;
    int fixedColumn = 1;
};
