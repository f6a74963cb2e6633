/*
 * Holds the surface's size and the wished pacing in one shared place.
 */
#include "engine/render/Screen.h"

#include "engine/base/Static.h"

namespace Engine::Screen {
namespace {

struct Surface {
    Vector2Int size = defaultSize;
    Pacing pacing;
};

Static<Surface> surface;

}  // namespace

Vector2Int Size() {
    return surface->size;
}

void SetSize(Vector2Int pixels) {
    // Each side is raised separately: 0 x 600 becomes 1 x 600.
    surface->size = glm::max(pixels, 1);
}

Pacing GetPacing() {
    return surface->pacing;
}

void SetPacing(Pacing pacing) {
    surface->pacing = pacing;
}

}  // namespace Engine::Screen
