#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/board/InitBoxData.h"

namespace Engine {
template <class T>
class Type;
}

namespace Carrowind {

class BoardSlot;
class Box;
class BoxController;
class Goal;
class GoalDictSO;

/// One column of the board: its slots front first, and the spawn point from which its new boxes rise. It
/// fills itself at the start of a level and closes up and refills after boxes were taken. Boxes never pass a
/// chained box.
class Column {
public:
    /// A box that travels this far or farther takes `maxDuration` seconds.
    static constexpr float maxDistance = 8.0f;
    static constexpr float maxDuration = 1.0f;
    /// Between the entrances of one column's new boxes.
    static constexpr float spawnInterval = 0.25f;

    static void Describe(Engine::Type<Column>& type);
    /// Seconds for a box to travel between the two points.
    static float MoveDuration(Engine::Vector3 from, Engine::Vector3 to);

    Column() = default;
    Column(std::vector<Engine::Ref<BoardSlot>> slots, Engine::Ref<BoardSlot> spawnPoint,
           Engine::Ref<Carrowind::BoxController> boxController, Engine::Ref<GoalDictSO> goalDict);

    /// The first fill of the level.
    void Init();
    /// Closes up toward the front and brings new boxes; `currentGoal` holds the trucks now loading.
    void Fill(const std::vector<Engine::Ref<Goal>>& currentGoal);

    std::vector<Engine::Ref<BoardSlot>> Slots;
    Engine::Ref<BoardSlot> SpawnPoint;
    Engine::Ref<Carrowind::BoxController> BoxController;
    Engine::Ref<GoalDictSO> GoalDict;

private:
    enum class Phase { First, Refill };

    /// A box of the preset's kind and colour, counted among the colours; none without a template.
    Engine::Ref<Box> MakePresetBox(const InitBoxData& preset);
    /// Takes and removes the slot's own preset, else the spawn point's, else asks the generator.
    Engine::Ref<Box> NextBox(Engine::Ref<BoardSlot> slot, Phase phase,
                             const std::vector<Engine::Ref<Goal>>& currentGoal);
    void BringNewBoxes(const std::vector<Engine::Ref<BoardSlot>>& freeSlots, Phase phase,
                       const std::vector<Engine::Ref<Goal>>& currentGoal);
    void PlaceChained(Engine::Ref<BoardSlot> slot);
    void SlideBox(Engine::Ref<BoardSlot> from, Engine::Ref<BoardSlot> to);
};

}  // namespace Carrowind
