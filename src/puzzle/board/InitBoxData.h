#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "puzzle/PuzzleTypes.h"

namespace Engine {
class SceneObject;
template <class T>
class Type;
}  // namespace Engine

namespace Carrowind {

/// One box that the level presets on a slot, or queues at a column's spawn point.
struct InitBoxData {
    static void Describe(Engine::Type<InitBoxData>& type);

    Carrowind::BoxType BoxType = Carrowind::BoxType::NORMAL;
    Carrowind::ColorType ColorType = Carrowind::ColorType::Red;
    /// 0 is not chained; more than 2 counts as 2.
    int ChainLayer = 0;
    /// A stand-in that shows the preset while the level is authored; the slot destroys it when it wakes.
    Engine::Ref<Engine::SceneObject> Box;

    bool operator==(const InitBoxData&) const = default;
};

/// A slot's queue of presets for one stage, taken from the front.
struct InitBoxDataStage {
    static void Describe(Engine::Type<InitBoxDataStage>& type);

    std::vector<InitBoxData> InitBoxDatas;
};

}  // namespace Carrowind
