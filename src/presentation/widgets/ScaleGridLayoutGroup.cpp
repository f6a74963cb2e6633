/*
 * Turns the child list into anchored positions in one pass: the active children are gathered, the
 * count is split into rows, and each cell gets its scale and place from its row, column and row
 * size. The list stays in `cells` until the next pass, so a changed setting or child moves nothing
 * until UpdateView runs again.
 */
#include "presentation/widgets/ScaleGridLayoutGroup.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"

using namespace Engine;

void ScaleGridLayoutGroup::Describe(Type<ScaleGridLayoutGroup>& type) {
    type.Field("cellScale", &ScaleGridLayoutGroup::cellScale);
    type.Field("spacing", &ScaleGridLayoutGroup::spacing);
    type.Field("startingPointOffset", &ScaleGridLayoutGroup::startingPointOffset);
    type.Field("fixedColumn", &ScaleGridLayoutGroup::fixedColumn);
    type.Operation("UpdateView", &ScaleGridLayoutGroup::UpdateView);
}

void ScaleGridLayoutGroup::UpdateView() {
    // The count divides the cells into rows: zero would leave no rows to place them in.
    if (fixedColumn < 1) {
        Log::Error("{} lays out no cells in {} columns", Name(), fixedColumn);
        return;
    }

    CollectCells();
    const int count = static_cast<int>(cells.size());
    // Rounds up: 7 cells in 3 columns make 3 rows, and no cells make none.
    const int rows = (count + fixedColumn - 1) / fixedColumn;
    for (int row = 0; row < rows; ++row) {
        // For 7 cells in 3 columns the last row holds 7 % 3 = 1; for 6 the remainder is 0 and the
        // last row is full.
        const bool isShortLastRow = row == rows - 1 && count % fixedColumn != 0;
        const int rowSize = isShortLastRow ? count % fixedColumn : fixedColumn;
        for (int column = 0; column < rowSize; ++column) {
            Place(cells[row * fixedColumn + column], row, column, rowSize);
        }
    }
}

void ScaleGridLayoutGroup::CollectCells() {
    cells.clear();
    for (const Ref<SceneObject> child : GetObject()->Children()) {
        if (child->IsActiveInHierarchy()) {
            cells.push_back(child->GetTransform());
        }
    }
}

void ScaleGridLayoutGroup::Place(Ref<Transform> cell, int row, int column, int rowSize) const {
    const Ref<RectTransform> own = GetRectTransform();
    const Vector2 origin = own->AnchoredPosition();
    const float bottom = own->OffsetMin().y;

    cell->SetLocalScale(Vector3(cellScale));
    // Puts the middle of the row on the origin: 3 cells spaced 100 apart stand at -100, 0 and 100,
    // and 2 at -50 and 50.
    const float x =
        origin.x + startingPointOffset.x - (rowSize * 0.5f - 0.5f) * spacing.x + spacing.x * column;
    // The offset is subtracted here but added to x, so a positive one shifts the grid right and
    // down.
    const float y = origin.y - bottom - startingPointOffset.y - spacing.y * row;
    cell->GetObject()->GetRectTransform()->SetAnchoredPosition({x, y});
}
