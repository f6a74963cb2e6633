#pragma once

#include <vector>

#include "engine/base/Vector.h"

namespace Engine {
template <class T>
class Type;
}  // namespace Engine

namespace Carrowind {

/// The board places whose boxes a tutorial lights up: (x, y) is the column and the place along it.
struct HighlightTile {
    static void Describe(Engine::Type<HighlightTile>& type);

    std::vector<Engine::Vector2Int> HighlightCoordinate;
};

}  // namespace Carrowind
