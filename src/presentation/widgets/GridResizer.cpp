/*
 * Works out how long a grid is along the axis in which it grows and gives that length, plus a
 * fixed extra, to a list of containers. UpdateSize does this when called; nothing here watches the
 * grid for changes.
 */
#include "presentation/widgets/GridResizer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Type.h"

using namespace Engine;

void GridResizer::ResizeInfo::Describe(Type<ResizeInfo>& type) {
    type.Field("rectTransform", &ResizeInfo::rectTransform);
    type.Field("initSize", &ResizeInfo::initSize);
}

void GridResizer::Describe(Type<GridResizer>& type) {
    type.Field("gridLayoutGroup", &GridResizer::gridLayoutGroup);
    type.Field("resizeInfos", &GridResizer::resizeInfos);
    type.Operation("UpdateSize", &GridResizer::UpdateSize);
}

void GridResizer::UpdateSize() {
    Axis axis = Axis::Vertical;
    switch (gridLayoutGroup->GetConstraint()) {
        case GridLayoutGroup::Constraint::FixedColumnCount:
            axis = Axis::Vertical;
            break;
        case GridLayoutGroup::Constraint::FixedRowCount:
            axis = Axis::Horizontal;
            break;
        case GridLayoutGroup::Constraint::Flexible:
            Log::Error("I don't handle other cases");
            // Returning before the loop leaves all the containers at their present sizes.
            return;
    }

    const int index = IndexOf(axis);
    const int cells = ActiveChildCount();
    // An empty grid has 0 gaps, not -1, so its length is the padding alone.
    const int gaps = std::max(cells - 1, 0);
    // Three cells of 100 with a spacing of 10 and a total padding of 20 give 300 + 20 + 20 = 340.
    // A container with an initSize of 50 then becomes 390 long.
    const float gridLength = gridLayoutGroup->CellSize()[index] * cells +
                             gridLayoutGroup->Spacing()[index] * gaps + gridLayoutGroup->TotalPadding(axis);
    for (const ResizeInfo& info : resizeInfos) {
        info.rectTransform->SetSize(axis, info.initSize + gridLength);
    }
}

int GridResizer::ActiveChildCount() const {
    const std::vector<Ref<SceneObject>> children = gridLayoutGroup->GetObject()->Children();
    // Inactive children add neither a cell nor a gap.
    return static_cast<int>(std::ranges::count_if(
        children, [](const Ref<SceneObject>& child) { return child->IsActiveInHierarchy(); }));
}
