#include "puzzle/level/PickUpHandler.h"

#include <algorithm>

#include "core/events/GameEventHandler.h"
#include "core/helpers/GameObjectExt.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/Goal.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/DronePooling.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float tapRange = 100;
/// How far above the box the drone appears, and the height down to which it comes for it.
constexpr float droneStartHeight = 2;
constexpr float droneGrabHeight = 1;
constexpr float droneDescentSeconds = 0.15f;
/// Seconds before the emptied column refills.
constexpr float refillDelay = 1;

}  // namespace

void PickUpHandler::Describe(Type<PickUpHandler>& type) {
    type.Field("pickUpCamera", &PickUpHandler::pickUpCamera);
    type.Field("coverageCanvas", &PickUpHandler::coverageCanvas);
}

void PickUpHandler::OnWake() {
    if (*instance && *instance != Ref<PickUpHandler>(this)) {
        DestroyNow(GetObject());
        return;
    }
    *instance = this;
    GameEventHandler::AddActionEvent(CancelPowerUpEventCode::OnCancel,
                                     {this, &PickUpHandler::HandleOnCancelPickUp});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                     {this, &PickUpHandler::HandleOnEndLevel});
}

void PickUpHandler::OnDestroy() {
    if (*instance != Ref<PickUpHandler>(this)) {
        return;
    }
    *instance = nullptr;
    GameEventHandler::RemoveActionEvent(CancelPowerUpEventCode::OnCancel,
                                        {this, &PickUpHandler::HandleOnCancelPickUp});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                        {this, &PickUpHandler::HandleOnEndLevel});

    // A restart replaces the level while the player may still be choosing a box; the screen and its armed
    // button outlive the level, so they are told that the pick-up is over.
    if (isUsingPickUp) {
        ClosePickUp();
        GameEventHandler::Invoke(CancelPowerUpEventCode::OnCancel, {PowerUpType::PICK_UP});
    }
}

void PickUpHandler::HandleOnShowPickUp(Ref<Board> board, const GoalController::GoalList& goals) {
    currentBoard = board;
    currentGoal = goals;
    SetInFTUE(true);
    Camera::Main()->AddToStack(pickUpCamera);
    isUsingPickUp = true;
    CollectPickableBoxes();
    SetHighlightLayer(Layers::Find("FTUE"));
    // The cover stands in front of whichever camera the scene has, under the lifted boxes and trucks.
    coverageCanvas->SetCamera(Camera::Main());
    coverageCanvas->GetObject()->SetActive(true);
}

void PickUpHandler::CollectPickableBoxes() {
    const DroneGroup::Grid& grid = currentBoard->Grid();
    for (int x = 0; x < grid.Count(); ++x) {
        const CustomList<Ref<BoardSlot>> column = grid[x];
        for (int y = 0; y < column.Count(); ++y) {
            const Ref<BoardSlot> slot = column[y];
            const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
            if (box && box->ChainLayer() <= 0) {
                highlightBox.push_back(box);
            }
        }
    }
}

void PickUpHandler::OnFrame() {
    // A tap on the screen over the level, such as the cancel on the button or a panel over the board, is
    // that control's alone, as a press on it starts no drag.
    if (isUsingPickUp && Input::WasPointerReleased() && !Pointer::IsPointerOverUi()) {
        TryPickAt(Input::PointerPosition());
    }
}

void PickUpHandler::TryPickAt(Vector2 screenPoint) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint), tapRange);
    const Ref<BoardSlot> slot = hit ? hit->collider->GetComponent<BoardSlot>() : nullptr;
    const Ref<Box> box = slot ? slot->BoxOnSlot() : nullptr;
    if (!box || std::ranges::find(highlightBox, box) == highlightBox.end()) {
        return;
    }

    slot->SetBoxOnSlot(nullptr);
    isUsingPickUp = false;
    const Ref<Board> board = currentBoard;
    PickUp(box, board->GetDock());
    board->FillBoard(refillDelay);
    ClosePickUp();
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {PowerUpType::PICK_UP});
}

void PickUpHandler::PickUp(Ref<Box> box, Ref<Dock> dock) {
    const Ref<Drone> drone = DronePooling::Instance()->Get(DroneType::NORMAL);
    const Ref<Transform> transform = drone->GetTransform();
    transform->SetLocalScale(Vector3(1));
    drone->SetHoldingBox(box);
    transform->SetPosition(box->GetTransform()->Position() + Vector3(0, droneStartHeight, 0));
    // The box loosens no chain around it, as a drop would.
    Tweens::MoveY(transform, droneGrabHeight, droneDescentSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({drone, [drone, dock] {
                         drone->AnimateGrab();
                         dock->AddDroneToDock({drone});
                     }});
}

void PickUpHandler::HandleOnCancelPickUp(const Payload& payload) {
    const auto type = payload.TryGet<PowerUpType>(0);
    if (type && *type == PowerUpType::PICK_UP) {
        isUsingPickUp = false;
        ClosePickUp();
    }
}

void PickUpHandler::HandleOnEndLevel() {
    if (isUsingPickUp) {
        isUsingPickUp = false;
        ClosePickUp();
    }
}

void PickUpHandler::ClosePickUp() {
    SetInFTUE(false);
    SetHighlightLayer(Layers::defaultLayer);
    highlightBox.clear();
    currentGoal.clear();
    if (const Ref<Camera> main = Camera::Main()) {
        main->RemoveFromStack(pickUpCamera);
    }
    if (coverageCanvas) {
        coverageCanvas->GetObject()->SetActive(false);
    }
    currentBoard = nullptr;
}

void PickUpHandler::SetHighlightLayer(int layer) {
    for (const Ref<Box> box : highlightBox) {
        if (box) {
            GameObjectExt::SetLayer(box->GetObject(), layer, true);
        }
    }
    for (const Ref<Goal> goal : currentGoal) {
        if (goal) {
            GameObjectExt::SetLayer(goal->GetObject(), layer, true);
        }
    }
}

void PickUpHandler::SetInFTUE(bool value) const {
    // The board sits under the level's root, which carries the level controller.
    const Ref<CW_LevelController> level =
        currentBoard ? currentBoard->GetComponentInParent<CW_LevelController>() : nullptr;
    if (level) {
        level->SetInFTUE(value);
    }
}

}  // namespace Carrowind
