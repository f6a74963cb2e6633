#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "puzzle/goals/GoalSO.h"

namespace Carrowind {

/// One drone of a dealt shape: where it sits in the shape's own grid, and the look of a coloured drone (none
/// for a normal one).
struct SpawnInfo {
    Engine::Vector2Int LocalIndex;
    Engine::Ref<GoalSO> GoalSO;
};

}  // namespace Carrowind
