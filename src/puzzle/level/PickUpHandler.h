#pragma once

#include <vector>

#include "engine/base/Static.h"
#include "engine/base/Vector.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "puzzle/goals/GoalController.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Carrowind {

class Board;
class Box;
class CW_LevelController;
class Dock;

/// Carries out the pick-up power-up. It darkens the screen but for the boxes that may be lifted and the
/// current trucks, holds the drag, and waits for a tap on one of those boxes: a drone then carries that box
/// to the dock. The button cancels it; so does the end of the level, or the level going away.
class PickUpHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<PickUpHandler>& type);

    /// The first one woken; empty while there is none.
    static Engine::Ref<PickUpHandler> Instance() { return *instance; }

    /// Starts the pick-up on the board, with the trucks now in play.
    void HandleOnShowPickUp(Engine::Ref<Board> board, const GoalController::GoalList& goals);
    /// On CancelPowerUpEventCode::OnCancel, [PowerUpType].
    void HandleOnCancelPickUp(const Engine::Payload& payload);
    /// A normal drone from the pool comes down on the box, grabs it and hands itself to the dock.
    void PickUp(Engine::Ref<Box> box, Engine::Ref<Dock> dock);

    bool IsUsingPickUp() const { return isUsingPickUp; }
    /// The boxes that a tap may lift: those on the board that no chain holds.
    const std::vector<Engine::Ref<Box>>& HighlightBox() const { return highlightBox; }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void TryPickAt(Engine::Vector2 screenPoint);
    void CollectPickableBoxes();
    /// Moves the highlighted boxes and the trucks, with all under them, to `layer`.
    void SetHighlightLayer(int layer);
    /// Undoes all that the show did, whether the pick-up ended in a pick or not.
    void ClosePickUp();
    void SetInFTUE(bool value) const;
    void HandleOnEndLevel();

    Engine::Ref<Engine::Camera> pickUpCamera;  ///< An overlay that draws only the layer "FTUE".
    Engine::Ref<Engine::Canvas> coverageCanvas;
    std::vector<Engine::Ref<Box>> highlightBox;
    GoalController::GoalList currentGoal;
    bool isUsingPickUp = false;
    Engine::Ref<Board> currentBoard;

    static inline Engine::Static<Engine::Ref<PickUpHandler>> instance;
};

}  // namespace Carrowind
