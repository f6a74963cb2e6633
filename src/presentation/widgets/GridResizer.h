#pragma once

#include <vector>

#include "engine/ui/layout/GridLayoutGroup.h"

/// Sizes containers to hold a one-column (or one-row) grid: each active child of the grid counts as one row
/// (or column), whatever the grid's count, on top of the size that a container has beyond the grid.
class GridResizer : public Engine::Component {
public:
    /// A container to size, and the length that it has besides the grid.
    struct ResizeInfo {
        static void Describe(Engine::Type<ResizeInfo>& type);

        Engine::Ref<Engine::RectTransform> rectTransform;
        float initSize = 0;
    };

    static void Describe(Engine::Type<GridResizer>& type);

    /// Heights for a grid of fixed columns, widths for one of fixed rows; a flexible grid is refused with an
    /// error, and nothing changes.
    void UpdateSize();

private:
    int ActiveChildCount() const;

    Engine::Ref<Engine::GridLayoutGroup> gridLayoutGroup;
    std::vector<ResizeInfo> resizeInfos;
};
