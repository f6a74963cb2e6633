#pragma once

#include <vector>

#include "puzzle/PuzzleTypes.h"

namespace Engine {
template <class T>
class Type;
}

namespace Carrowind {

/// One truck of a stage as the level lays it out: its colour, and how many of its places, counted from the
/// first, wait for fragile boxes.
struct GoalInfo {
    static void Describe(Engine::Type<GoalInfo>& type);

    Carrowind::ColorType ColorType = Carrowind::ColorType::Red;
    int FragileNeeded = 0;  ///< 0 to 3.
};

/// The trucks of one stage, each lane's in the order in which they queue, front first.
struct GoalStage {
    static void Describe(Engine::Type<GoalStage>& type);

    std::vector<GoalInfo> UpperGoalInfos;
    std::vector<GoalInfo> LowerGoalInfos;
};

}  // namespace Carrowind
