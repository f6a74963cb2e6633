#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "engine/scene/Component.h"
#include "puzzle/board/Box.h"
#include "puzzle/board/BoxStage.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/goals/GoalDictSO.h"

namespace Carrowind {

/// Chooses the colour and kind of every box that the level does not preset. The first fill takes the
/// stage's colours in turn, each by its odds; refills serve the fragile colours that the trucks are still
/// owed, then colours that are scarce so far, then colours by how far they lag behind, favouring those that
/// the current trucks want. It counts the boxes of each colour that the level has put on the board.
class BoxController : public Engine::Component {
public:
    using Counts = Quenloft::SerializedDataStructure::SerializedDictionary<ColorType, int>;
    using ColorList = std::vector<ColorType>;
    using GoalList = std::vector<Engine::Ref<Goal>>;

    static void Describe(Engine::Type<BoxController>& type);

    /// Starts the count of every colour that has odds, and takes the first stage's colours.
    void Init();
    /// Takes the stage's colours, and shares the list of fragile colours still to make with its owner, so
    /// that a colour made here is gone there too. The counts carry over.
    void HandleOnUpdateStage(int currentStage, std::shared_ptr<ColorList> fragileColor);

    /// Puts fragile colours back among those still to make, as when boxes that trucks wait for are destroyed.
    /// They go on the list that this stage draws from: the authored one in the first stage, the shared one
    /// after.
    void ReturnFragileColors(const ColorList& colors);

    /// A box for the first fill, coloured and counted; none when no colour can be had.
    Engine::Ref<Box> GetInitBox();
    /// A box for a refill, coloured and counted. `currentGoal` holds the trucks now loading.
    Engine::Ref<Box> GetRandomBox(const GoalList& currentGoal);

    /// Boxes of each colour put on the board so far in the level; never lowered.
    Counts& Storage() { return storage; }
    const ColorList& ColorInStage() const { return roundRobinColor; }
    const ColorList& FragileColors() const { return *fragileInitColor; }
    const Counts& InitWeight() const { return initWeight; }
    const std::vector<BoxStage>& BoxStages() const { return boxStages; }
    Engine::Ref<GoalDictSO> GoalDict() const { return goalDict; }

private:
    /// A pending fragile colour, at random: made, and taken off the list.
    Engine::Ref<Box> TakeFragile();
    std::optional<ColorType> ChooseInitColor();
    std::optional<ColorType> ChooseRefillColor(const ColorList& wanted);
    std::optional<ColorType> ScarceColor(const ColorList& wanted) const;
    std::optional<ColorType> LaggingColor(const ColorList& wanted);

    int CountOf(ColorType color) const;
    void AddCount(ColorType color);
    /// Gives the colour its next turn last.
    void MoveToEnd(ColorType color);
    Engine::Ref<Box> MakeBox(BoxType type, ColorType color);

    Counts initWeight;  ///< Odds out of 10 in the first fill.
    int maxBoxPerColor = 0;
    std::shared_ptr<ColorList> fragileInitColor = std::make_shared<ColorList>();  ///< One entry a box.
    std::vector<BoxStage> boxStages;
    ColorList roundRobinColor;
    Counts storage;
    Engine::Ref<GoalDictSO> goalDict;
    int colorTargetPriority = 0;
    int minimumThreshold = 3;
    int maxTurnToSpawnFragile = 3;
    int turnNotSpawnFragile = 0;
};

}  // namespace Carrowind
