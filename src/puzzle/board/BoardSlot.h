#pragma once

#include <optional>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/board/InitBoxData.h"

namespace Carrowind {

class Box;

/// One cell of the board: where a box stands, and the queue of boxes that the level presets on it for the
/// current stage.
class BoardSlot : public Engine::Component {
public:
    static void Describe(Engine::Type<BoardSlot>& type);

    /// The first preset of the current stage, if there is one.
    std::optional<InitBoxData> NextInitData() const;
    /// Takes that preset out of the current stage's queue, and tells whether it was there.
    bool RemoveInitData(const InitBoxData& data);
    /// Beyond the authored stages the slot has no presets.
    void UpdateStage(int stage);

    Engine::Ref<Box> BoxOnSlot() const { return boxOnSlot; }
    /// A box becomes the slot's child at its centre and learns the slot's place; none only forgets the box,
    /// which stays where it is.
    void SetBoxOnSlot(Engine::Ref<Box> box);
    Engine::Vector2Int SlotIndex() const { return slotIndex; }
    Carrowind::BoardSlotType BoardSlotType() const { return boardSlotType; }
    bool IsRemoved() const { return isRemoved; }

    /// For a board laid out in code: the slot's place and its presets, stage by stage. Called before the slot
    /// wakes, in place of authoring them.
    void Prepare(Engine::Vector2Int index, std::vector<InitBoxDataStage> stages);

    /// Raises BoardEventCode::OnClickSlot with the slot's place, for a binding in a scene.
    void HandleOnClick();

protected:
    void OnWake() override;

private:
    std::vector<InitBoxData>* CurrentQueue();

    Engine::Ref<Engine::SceneObject> spawnMesh;
    Engine::Ref<Engine::SceneObject> moveMesh;
    Carrowind::BoardSlotType boardSlotType = Carrowind::BoardSlotType::MOVE;  ///< Only the authors read it.
    std::vector<InitBoxDataStage> initBoxDataStages;                          ///< By stage number.
    std::optional<size_t> currentInitBoxDataStage;                            ///< Which of them is current.
    Engine::Vector2Int slotIndex{0, 0};
    Engine::Ref<Box> boxOnSlot;
    bool isRemoved = false;  ///< A hole in the board.
};

}  // namespace Carrowind
