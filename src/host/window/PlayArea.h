#pragma once

#include "engine/base/Vector.h"

namespace Engine {

/// The part of a window that is the game's screen: all of it, or its middle when it is wider than 9:16.
struct PlayArea {
    static PlayArea Within(Vector2Int windowPixels);

    // A window point is in pixels from the window's top left.
    Vector2 ToScreen(Vector2 windowPoint) const { return {windowPoint.x - left, size.y - windowPoint.y}; }
    Vector2 ToWindow(Vector2 screenPoint) const { return {screenPoint.x + left, size.y - screenPoint.y}; }
    bool IsInSideBar(Vector2 windowPoint) const {
        return windowPoint.x < left || windowPoint.x >= left + size.x;
    }

    int left = 0;  ///< The width of the left side bar.
    Vector2Int size;
};

}  // namespace Engine
