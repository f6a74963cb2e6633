#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "puzzle/goals/GoalSO.h"

namespace Engine {
template <class T>
class Type;
}

namespace Carrowind {

/// A shape that the tray can deal: where each drone sits in the shape's own grid, the first being the
/// anchor drone, and for a hand-made shape the look of the one coloured drone it may carry.
struct Shape {
    static void Describe(Engine::Type<Shape>& type);

    Shape() = default;
    Shape(std::vector<Engine::Vector2Int> offsets, Engine::Ref<GoalSO> look)
        : localIndexes(std::move(offsets)), ColorType(look) {}

    const std::vector<Engine::Vector2Int>& Drones() const { return localIndexes; }
    int Capacity() const { return static_cast<int>(localIndexes.size()); }

    std::vector<Engine::Vector2Int> localIndexes;
    Engine::Ref<GoalSO> ColorType;
};

/// The shapes that the tray deals from during one stage.
struct TrayStage {
    static void Describe(Engine::Type<TrayStage>& type);

    std::vector<Shape> Shapes;
};

}  // namespace Carrowind
