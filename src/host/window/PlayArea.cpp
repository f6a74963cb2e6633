/*
 * Centres the game's screen in the window at full height: 1920x1080 gives a width of 608 and side
 * bars of 656.
 */
#include "host/window/PlayArea.h"

#include "engine/base/Numbers.h"

namespace Engine {

PlayArea PlayArea::Within(Vector2Int windowPixels) {
    constexpr double widest = 9.0 / 16;

    // Keeps the size above zero even for an empty window.
    const Vector2Int window = glm::max(windowPixels, 1);
    const int width = std::min(window.x, CeilToInt(window.y * widest));
    return {(window.x - width) / 2, {width, window.y}};
}

}  // namespace Engine
