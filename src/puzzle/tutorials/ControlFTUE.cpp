/*
 * Drives a forced drag by turning level events into the showing and hiding of a looping hand. Init
 * takes the first entry of the authored lists and starts ShowHint, which after the delay gives the
 * forced shape and slot to the level controller and sets startFTUE. From then until endFTUE is
 * set, the start of a drag hides the hint and its end shows it again. A grab ends the hint through
 * EndFTUE if no forced coordinate is left, while passing waits for the win event.
 */
#include "puzzle/tutorials/ControlFTUE.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tray/Tray.h"
#include "puzzle/tutorials/FTUETextBox.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

/// Seconds of game time between the level's start and the hint, so that the board has settled.
constexpr float hintDelay = 1;
constexpr float textFadeSeconds = 0.5f;

// One loop of the hand: it tilts, slides from the shape to the slot, straightens, fades and rests.
constexpr float tiltDegrees = 30;
constexpr float tiltSeconds = 0.5f;
constexpr float slideSeconds = 1;
constexpr float handFadeSeconds = 0.5f;
// The steps run one after another, so a loop takes 0.5 + 1 + 0.5 + 0.5 + 0.5 = 3 seconds, with
// tiltSeconds counted twice.
constexpr float restSeconds = 0.5f;

}  // namespace

void ControlFTUE::Describe(Type<ControlFTUE>& type) {
    type.Base<BaseFTUE>();
    type.Field("board", &ControlFTUE::board);
    type.Field("forcedDroneIndex", &ControlFTUE::forcedDroneIndex);
    type.Field("highlightTiles", &ControlFTUE::highlightTiles);
    type.Field("forcedCoordinateList", &ControlFTUE::forcedCoordinateList);
    type.Field("handContainer", &ControlFTUE::handContainer);
    type.Field("textBoxes", &ControlFTUE::textBoxes);
    type.Check(&ControlFTUE::CheckTarget);
}

void ControlFTUE::CheckTarget() const {
    // The cells and the tray are both checked against the board, so without one there is nothing
    // to compare.
    if (!board) {
        return;
    }
    const auto where = [](Vector2Int cell) { return fmt::format("{},{}", cell.x, cell.y); };
    for (size_t i = 0; i < forcedCoordinateList.size(); ++i) {
        if (!board->HasSlot(forcedCoordinateList[i])) {
            throw InvalidField("forcedCoordinateList",
                               "the lesson asks for a drop on " + where(forcedCoordinateList[i]) +
                                   ", which is not a slot of the board",
                               static_cast<int>(i));
        }
    }
    // Here i is the index of the HighlightTile, not of the cell inside it; the message names the
    // cell.
    for (size_t i = 0; i < highlightTiles.size(); ++i) {
        for (const Vector2Int& cell : highlightTiles[i].HighlightCoordinate) {
            if (!board->HasSlot(cell)) {
                throw InvalidField("highlightTiles",
                                   "the lesson lights " + where(cell) + ", which is not a slot of the board",
                                   static_cast<int>(i));
            }
        }
    }
    const Ref<Tray> tray = board->GetTray();
    // Valid indices run from 0 to one less than the number of anchors: with three anchors 2
    // passes, while 3 and -1 are refused.
    if (tray && (forcedDroneIndex < 0 || forcedDroneIndex >= static_cast<int>(tray->Anchors().size()))) {
        throw InvalidField("forcedDroneIndex",
                           fmt::format("the tray deals {} shapes at a time, so the lesson "
                                       "cannot force shape {}",
                                       tray->Anchors().size(), forcedDroneIndex));
    }
}

void ControlFTUE::OnWake() {
    BaseFTUE::OnWake();
    if (!IsSetUp()) {
        return;
    }
    // The slide moves the container, while the tilt and the fade act on this first child, so
    // turning the hand does not disturb its path.
    hand = handContainer->GetObject()->Child(0)->GetTransform();

    GameEventHandler::AddActionEvent(TrayEventCode::OnSpawnDrone,
                                     {this, &ControlFTUE::HandleOnRetrieveDrone});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartDrag,
                                     {this, &ControlFTUE::EndInstructionAnimation});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnEndDrag,
                                     {this, &ControlFTUE::InstructionAnimation});
    GameEventHandler::AddActionEvent(DroneGroupEventCode::OnAnimateGrab, {this, &ControlFTUE::UpdateStep});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnWinLevel, {this, &ControlFTUE::PassFTUE});
}

void ControlFTUE::OnDestroy() {
    BaseFTUE::OnDestroy();
    if (!IsSetUp()) {
        return;
    }
    GameEventHandler::RemoveActionEvent(TrayEventCode::OnSpawnDrone,
                                        {this, &ControlFTUE::HandleOnRetrieveDrone});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartDrag,
                                        {this, &ControlFTUE::EndInstructionAnimation});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnEndDrag,
                                        {this, &ControlFTUE::InstructionAnimation});
    GameEventHandler::RemoveActionEvent(DroneGroupEventCode::OnAnimateGrab, {this, &ControlFTUE::UpdateStep});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnWinLevel,
                                        {this, &ControlFTUE::PassFTUE});
}

void ControlFTUE::HandleOnRetrieveDrone(const Payload& parameters) {
    const auto groups = parameters.TryGet<std::vector<Ref<DroneGroup>>>(0);
    if (!groups) {
        return;
    }
    currentForcedDrone = groups->at(forcedDroneIndex);
    // One list of groups is enough; staying subscribed would let a later deal replace the forced
    // shape.
    GameEventHandler::RemoveActionEvent(TrayEventCode::OnSpawnDrone,
                                        {this, &ControlFTUE::HandleOnRetrieveDrone});
}

void ControlFTUE::Init() {
    BaseFTUE::Init();
    if (IsPassed()) {
        return;
    }
    hand->GetObject()->SetActive(false);

    // The text boxes, coordinates and highlight tiles each give up their first entry in this
    // method, so all three lists must hold at least one.
    currentTextbox = textBoxes.front();
    textBoxes.erase(textBoxes.begin());
    currentTextbox->Fade(0, 0);
    SetCoverageShown(false);

    const Vector2Int forcedCoordinate = forcedCoordinateList.front();
    // UpdateStep reads an empty list as the sign that no step remains. With one authored
    // coordinate, the list is empty from here on.
    forcedCoordinateList.erase(forcedCoordinateList.begin());
    currentHighlight = highlightTiles.front();
    highlightTiles.erase(highlightTiles.begin());

    StartRoutine(ShowHint(forcedCoordinate));
}

Routine ControlFTUE::ShowHint(Vector2Int forcedCoordinate) {
    co_await Seconds(hintDelay);
    if (IsPassed()) {
        co_return;
    }

    // The first index is the column and the second the place along it: (2, 1) is the second place
    // of the third column.
    currentForcedSlot = board->Grid()[forcedCoordinate.x][forcedCoordinate.y];
    // Paired with ReleaseBoard in EndFTUE.
    HoldBoard();
    LevelController()->SetForcedDrone(currentForcedDrone);
    LevelController()->SetForcedSlot(currentForcedSlot);
    // Must come before the call below, as InstructionAnimation returns at once while this is
    // false.
    startFTUE = true;
    InstructionAnimation();
}

void ControlFTUE::InstructionAnimation() {
    // The end of any drag leads here too, so one that ends before the hint has started or after it
    // is over must show nothing.
    if (!startFTUE || endFTUE) {
        return;
    }
    SetLit(true);

    // The sequence loops without end, so an earlier one has to be killed before a new one moves
    // the same hand.
    sequence.Kill();
    sequence = Tweens::Sequence(this);

    // A loop can be cut short at any point, so position, tilt and alpha are all put back to their
    // starting values.
    handContainer->SetAnchoredPosition(AnchorOf(currentForcedDrone->TrayPos()));
    hand->SetLocalRotation(Quaternion());
    hand->GetObject()->SetActive(true);
    const Ref<Image> picture = hand->GetComponent<Image>();
    picture->SetColor(Color::White());

    currentTextbox->Fade(1, textFadeSeconds);
    SetCoverageShown(true);

    // Both ends of the slide are worked out when this method runs, not on each loop, so the hand
    // keeps the same path until the next call.
    sequence
        .Append(
            Tweens::LocalRotate(hand, FromEuler({0, 0, tiltDegrees}), tiltSeconds).SetEase(Ease::OutFlash))
        .Append(Tweens::AnchoredMove(handContainer, AnchorOf(currentForcedSlot->GetTransform()->Position()),
                                     slideSeconds)
                    .SetEase(Ease::Linear))
        .Append(Tweens::LocalRotate(hand, Quaternion(), tiltSeconds).SetEase(Ease::OutFlash))
        .Append(Tweens::Fade(picture, 0, handFadeSeconds))
        .AppendInterval(restSeconds);
    sequence.SetLoops(Tween::endless);
}

void ControlFTUE::EndInstructionAnimation() {
    if (!startFTUE || endFTUE) {
        return;
    }
    StopHand();
    SetLit(false);
    SetCoverageShown(false);
    currentTextbox->Fade(0, textFadeSeconds);
}

void ControlFTUE::UpdateStep() {
    if (startFTUE && !endFTUE && forcedCoordinateList.empty()) {
        EndFTUE();
    }
}

void ControlFTUE::EndFTUE() {
    SetCoverageShown(false);
    currentTextbox->Fade(0, textFadeSeconds);
    // From here on the drag handlers return at their guards. The hint is therefore taken down
    // directly in this method rather than through EndInstructionAnimation, which would do nothing
    // once the flag is set.
    endFTUE = true;
    ReleaseBoard();
    StopHand();
    SetLit(false);
}

void ControlFTUE::PassFTUE(const Payload& parameters) {
    BaseFTUE::PassFTUE(parameters);
    // Takes down a hint that is still running when the level is won. If a grab has already ended
    // it, the guard makes this call do nothing.
    EndInstructionAnimation();
}

void ControlFTUE::SetLit(bool isLit) {
    const auto& grid = board->Grid();
    for (const Vector2Int& at : currentHighlight.HighlightCoordinate) {
        const Ref<BoardSlot> slot = grid[at.x][at.y];
        // A cell whose box has been taken has nothing to light and is skipped.
        if (slot && slot->BoxOnSlot()) {
            SetHighlighted(slot->BoxOnSlot()->GetObject(), isLit);
        }
    }
    if (currentForcedDrone) {
        SetHighlighted(currentForcedDrone->GetObject(), isLit);
    }
}

void ControlFTUE::StopHand() {
    // Hiding the hand would not stop the endless loop, so it is killed as well.
    sequence.Kill();
    hand->GetObject()->SetActive(false);
}

Vector2 ControlFTUE::AnchorOf(Vector3 worldPosition) const {
    // The hand is placed by anchored position while shapes and slots have world positions, so the
    // point goes through the main camera's viewport first.
    return ViewportToAnchorPosition(Vector2(Camera::Main()->WorldToViewportPoint(worldPosition)));
}

}  // namespace Carrowind
