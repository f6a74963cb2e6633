#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "puzzle/tutorials/BaseFTUE.h"
#include "puzzle/tutorials/HighlightTile.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

class FTUETextBox;

namespace Carrowind {

class Board;
class BoardSlot;
class DroneGroup;

/// Teaches the drag on the level that holds it: the player must drag one given shape of the first deal onto
/// one given slot, shown by a hand that slides there again and again above the darkened board, with the shape
/// and its target boxes lit. The hint hides while the player drags and ends at the first grab; the lesson
/// counts as learned once the level is won.
class ControlFTUE : public BaseFTUE {
public:
    static void Describe(Engine::Type<ControlFTUE>& type);
    /// Refuses a lesson whose target or lit cells are not slots of its board, or whose forced shape is not
    /// one the tray can deal.
    void CheckTarget() const;

    void Init() override;
    void PassFTUE(const Engine::Payload& parameters) override;

    void HandleOnRetrieveDrone(const Engine::Payload& parameters);
    /// Shows the hint: lights, darkening, text and the looping hand. Only between the hint's start and end.
    void InstructionAnimation();
    /// Hides the hint while the player drags.
    void EndInstructionAnimation();
    void UpdateStep();

    Engine::Ref<DroneGroup> CurrentForcedDrone() const { return currentForcedDrone; }
    Engine::Ref<BoardSlot> CurrentForcedSlot() const { return currentForcedSlot; }
    bool HasStarted() const { return startFTUE; }
    bool HasEnded() const { return endFTUE; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowHint(Engine::Vector2Int forcedCoordinate);
    void EndFTUE();
    void SetLit(bool isLit);
    void StopHand();
    Engine::Vector2 AnchorOf(Engine::Vector3 worldPosition) const;

    Engine::Ref<Board> board;
    int forcedDroneIndex = 0;
    std::vector<HighlightTile> highlightTiles;
    std::vector<Engine::Vector2Int> forcedCoordinateList;
    Engine::Ref<Engine::RectTransform> handContainer;
    std::vector<Engine::Ref<FTUETextBox>> textBoxes;

    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<FTUETextBox> currentTextbox;
    Engine::Ref<DroneGroup> currentForcedDrone;
    Engine::Ref<BoardSlot> currentForcedSlot;
    HighlightTile currentHighlight;
    bool startFTUE = false;
    bool endFTUE = false;
    Engine::TweenSequence sequence;
};

}  // namespace Carrowind
