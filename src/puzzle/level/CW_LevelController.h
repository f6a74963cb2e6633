#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "puzzle/level/WinReward.h"
#include "shell/levelloop/BaseLevelController.h"

namespace Engine {
class Camera;
}

namespace Carrowind {

class Board;
class BoardSlot;
class Box;
class DroneGroup;

/// The controller of one level, on the root of its template. It turns the pointer into drags of the tray's
/// shapes, with the boxes under a valid drop outlined as the shape moves, and hands a released shape to the
/// slot under it. It starts the board, moves on to the next stage when the trucks of one are done, and ends
/// the level with a win or a loss, telling the screens, the level loop and the analytics. Tutorials and the
/// pick-up steer it through its tutorial mode: only a forced shape may be taken, and only to a forced slot.
class CW_LevelController : public BaseLevelController {
public:
    static constexpr int WinReward = levelWinReward;

    static void Describe(Engine::Type<CW_LevelController>& type);
    /// Refuses a level that plays more stages than its trucks, colours or shapes are given for.
    void CheckStages() const;

    /// A uniform draw from 2 to 5.
    static int Stage2Reward();

    bool EnableDrag() const { return enableDrag; }
    /// Switching it off drops a shape being dragged back in the tray.
    void SetEnableDrag(bool value);
    bool InFTUE() const { return inFTUE; }
    void SetInFTUE(bool value) { inFTUE = value; }
    Engine::Ref<BoardSlot> ForcedSlot() const { return forcedSlot; }
    void SetForcedSlot(Engine::Ref<BoardSlot> value) { forcedSlot = value; }
    Engine::Ref<DroneGroup> ForcedDrone() const { return forcedDrone; }
    void SetForcedDrone(Engine::Ref<DroneGroup> value) { forcedDrone = value; }

    Engine::Ref<Carrowind::Board> GetBoard() const { return board; }
    int CurrentStage() const { return currentStage; }
    int MaxStage() const { return maxStage; }
    Engine::Ref<DroneGroup> SelectedDroneGroup() const { return selectedDroneGroup; }

    void DisableLevel();
    void HandleOnWinLevel();
    void HandleOnLoseLevel();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void OnStartDrag();
    void OnDrag();
    void OnEndDrag();
    /// Where the pointer points on the level plane at the height of the held shape's start.
    Engine::Vector3 PointerAtShapeHeight(Engine::Ref<Engine::Camera> camera) const;
    /// The board slot under the anchor drone of the dragged shape, looking along the camera.
    Engine::Ref<BoardSlot> SlotUnderShape() const;
    /// During a lesson with a forced slot, every other slot.
    bool RefusesSlot(Engine::Ref<BoardSlot> slot) const;
    void ClearOutline();
    /// The dragged shape goes back to the tray and nothing is held.
    void DropSelection();
    using Report = void (*)(MainLevelEvent::Manager, const std::string&, const std::string&,
                            Engine::Ref<GA_LevelData>);
    /// Sends one of the level's analytics events with the mission of the level's context.
    static void ReportLevel(Report report);
    Engine::Routine FinishStageChange(float duration);
    Engine::Routine ShowLosePanel();

    Engine::Color rightOutline{0.2f, 1, 0.35f, 1};
    int currentLevelStage2Reward = 0;
    Engine::Ref<Carrowind::Board> board;
    int currentStage = 0;
    int maxStage = 1;
    Engine::Ref<DroneGroup> selectedDroneGroup;
    bool enableDrag = true;
    bool inFTUE = false;
    Engine::Ref<BoardSlot> forcedSlot;
    Engine::Ref<DroneGroup> forcedDrone;
    Engine::Vector3 droneGroupOriginPos{0};
    Engine::Vector3 mouseOriginPos{0};
    float distanceFromHand = 0;
    Engine::Tween tween;
    std::vector<Engine::Ref<Box>> outlineBox;
    bool wrongPos = false;
    bool inUpdate = false;
};

}  // namespace Carrowind
