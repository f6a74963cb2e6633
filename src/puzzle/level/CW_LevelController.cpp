/*
 * Runs a level from start to win or loss and lets the player drag drone groups from the tray onto
 * the board. Presses and releases are read each frame and the dragged shape moves in the physics
 * step, all behind the one switch `enableDrag`. Wins and losses arrive as events: a win moves on
 * to the next stage until the last is done, and a loss ends the level. While a stage changes,
 * dragging is off and losses are ignored. The held group, its outlined boxes and the lead tween
 * are shared state that has to be reset together.
 */
#include "puzzle/level/CW_LevelController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/events/GameEventHandler.h"
#include "core/helpers/extensions/PointerExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/Board.h"
#include "puzzle/tray/Tray.h"
#include "puzzle/ui/UIManager.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/haptics/HapticManager.h"
#include "shell/ui/ConfettiParticleUI.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Analytics::AnalyticsManager;
using VantorGames::Template::SoundManager;
using VantorGames::UI::ConfettiParticleUI;

namespace Carrowind {
namespace {

// The press is cast as a sphere of this radius, so a near miss still picks up a shape.
constexpr float pickRadius = 0.2f;
constexpr float castRange = 100;
constexpr float handLead =
    2;  ///< How far ahead of the pointer a dragged shape is held, once it has got there.
constexpr float handLeadSeconds = 0.25f;
constexpr float outlineWidth = 10;
constexpr float losePanelDelay = 0.5f;
constexpr int minStage2Reward = 2;
constexpr int maxStage2Reward = 5;

}  // namespace

void CW_LevelController::Describe(Type<CW_LevelController>& type) {
    type.Base<BaseLevelController>();
    type.Field("rightOutline", &CW_LevelController::rightOutline);
    type.Field("currentLevelStage2Reward", &CW_LevelController::currentLevelStage2Reward);
    type.Field("board", &CW_LevelController::board);
    type.Field("maxStage", &CW_LevelController::maxStage);
    type.Field("enableDrag", &CW_LevelController::enableDrag);
    type.Check(&CW_LevelController::CheckStages);
}

// Makes sure that each of the maxStage stages has its trucks, box colours and tray shapes. A board
// that isn't drawn, or that lacks one of the three parts, isn't counted.
void CW_LevelController::CheckStages() const {
    if (!board) {
        return;
    }
    // The board's own mistakes are told first: stages are counted only on a board that can be read.
    board->CheckLevel();
    if (!board->IsDrawn() || !board->GetBoxController() || !board->GetGoalController() || !board->GetTray()) {
        return;
    }
    // Each text is worded to fit into the message below, between "but" and "for only".
    const std::pair<const char*, size_t> given[] = {
        {"goalStages gives trucks", board->GetGoalController()->GoalStages().size()},
        {"boxStages gives box colours", board->GetBoxController()->BoxStages().size()},
        {"trayStages gives shapes", board->GetTray()->TrayStages().size()},
    };
    for (const auto& [what, count] : given) {
        // Spare entries are allowed. With maxStage 3 and two box stages the error reads "the level
        // has 3 stages, but boxStages gives box colours for only 2".
        if (static_cast<size_t>(maxStage) > count) {
            throw InvalidField("maxStage", fmt::format("the level has {} stages, but {} for only {}",
                                                       maxStage, what, count));
        }
    }
}

// Gives 2 to 5, both included; the 1 is added because the upper bound is left out.
int CW_LevelController::Stage2Reward() {
    return Random::Range(minStage2Reward, maxStage2Reward + 1);
}

// Each event added here is removed in OnDestroy with the same object and method, so the two lists
// must stay in step.
void CW_LevelController::OnWake() {
    BaseLevelController::OnWake();
    // Dragging follows a single pointer and holds a single shape.
    Input::SetMultiTouchEnabled(false);
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnWinLevel,
                                     {this, &CW_LevelController::HandleOnWinLevel});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnLoseLevel,
                                     {this, &CW_LevelController::HandleOnLoseLevel});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnDisableLevel,
                                     {this, &CW_LevelController::DisableLevel});
}

void CW_LevelController::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnWinLevel,
                                        {this, &CW_LevelController::HandleOnWinLevel});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnLoseLevel,
                                        {this, &CW_LevelController::HandleOnLoseLevel});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnDisableLevel,
                                        {this, &CW_LevelController::DisableLevel});
    BaseLevelController::OnDestroy();
}

void CW_LevelController::OnStart() {
    // The board is set up before OnStartLevel is raised, so listeners can already use it.
    board->Init();
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartLevel,
                             {maxStage, currentLevelStage2Reward + WinReward});
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        if (const Ref<Canvas> canvas = ui->GetCanvas()) {
            canvas->SetEnabled(true);
        }
    }
    ReportLevel(&MainLevelEvent::MainLevelStarted);
}

// Callers choose only the event to send; the mission's type and number are filled in here. Without
// GA_LevelData nothing is reported.
void CW_LevelController::ReportLevel(Report report) {
    const Ref<GA_LevelData> context = GA_LevelData::Instance();
    if (!context) {
        return;
    }
    const LevelMissionData& mission = context->MissionData();
    report(AnalyticsManager::Instance(), mission.MissionType, std::to_string(mission.MissionID), context);
}

// Switching off in the middle of a drag sends the held shape back to the tray. OnFrame stops
// reading releases from then on, so the shape would otherwise stay held.
void CW_LevelController::SetEnableDrag(bool value) {
    enableDrag = value;
    if (!value && selectedDroneGroup) {
        DropSelection();
    }
}

void CW_LevelController::OnFrame() {
    if (!enableDrag) {
        return;
    }
    // The press is handled before the release, so a tap that does both within one frame still
    // picks up and lets go.
    if (Input::WasPointerPressed()) {
        OnStartDrag();
    }
    if (Input::WasPointerReleased()) {
        OnEndDrag();
    }
}

void CW_LevelController::OnPhysicsStep() {
    if (enableDrag && Input::IsPointerHeld()) {
        OnDrag();
    }
}

void CW_LevelController::OnStartDrag() {
    const Ref<Camera> camera = Camera::Main();
    // A panel or the dimmer over the board takes the press for itself.
    if (!camera || Pointer::IsPointerOverUi()) {
        return;
    }
    const Vector2 pointer = Input::PointerPosition();
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(camera->ScreenPointToRay(pointer), pickRadius, castRange);
    if (!hit) {
        return;
    }
    const Ref<DroneGroup> group = hit->collider->GetObject()->GetComponent<DroneGroup>();
    // A shape can't be picked up while another is held.
    if (!group || !group->IsDroneReady() || selectedDroneGroup) {
        return;
    }
    // With `inFTUE` set, only `forcedDrone` can be picked up, and while that is empty nothing can.
    if (inFTUE && (!forcedDrone || group != forcedDrone)) {
        return;
    }

    selectedDroneGroup = group;
    // The origin has to be stored before the pointer is read, since PointerAtShapeHeight uses its
    // height.
    droneGroupOriginPos = group->GetTransform()->Position();
    mouseOriginPos = PointerAtShapeHeight(camera);
    group->HandleOnStartDrag();
    distanceFromHand = 0;
    // The lead grows from 0 to 2 over a quarter of a second, so the shape slides ahead of the
    // pointer rather than jumping. OnDrag adds the current value to z.
    tween = Tweens::Between(this, 0.0f, handLead, handLeadSeconds, [this](float value) {
                distanceFromHand = value;
            }).SetEase(Ease::Linear);
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartDrag);
    SoundManager::TryPlaySFX(SFX::Tap);
}

Vector3 CW_LevelController::PointerAtShapeHeight(Ref<Camera> camera) const {
    // The camera looks down at a slant: a point on the plane of its lens moves less across the board than the
    // finger seems to, so the shape follows where the finger points at the height that it was picked up at.
    return ExtensionMethods::ScreenPointOnPlane({Direction::up, -droneGroupOriginPos.y}, camera);
}

// The ray runs from the anchor drone along the camera's view, so it finds the slot that the anchor
// covers on screen. Only the "Slot" layer is tested, which keeps colliders on other layers out of
// the way. Gives null when nothing is held or hit.
Ref<BoardSlot> CW_LevelController::SlotUnderShape() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !selectedDroneGroup) {
        return nullptr;
    }
    const Ray ray{selectedDroneGroup->AnchorDronePos(), camera->GetTransform()->Forward()};
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, castRange, LayerMask::Of({"Slot"}));
    return hit ? hit->collider->GetObject()->GetComponent<BoardSlot>() : nullptr;
}

void CW_LevelController::OnDrag() {
    const Ref<Camera> camera = Camera::Main();
    if (!selectedDroneGroup || !camera) {
        return;
    }
    const Vector3 pointer = PointerAtShapeHeight(camera);
    const Ref<Transform> transform = selectedDroneGroup->GetTransform();
    // The shape moves by as much as the pointer has moved since the press, so it keeps its offset
    // from the finger. Picked up at x = 1 with the pointer at 1.3, it stands at x = 2 once the
    // pointer reaches 2.3. Its height is left alone.
    transform->SetPosition(
        Vector3(droneGroupOriginPos.x + (pointer.x - mouseOriginPos.x), transform->Position().y,
                droneGroupOriginPos.z + (pointer.z - mouseOriginPos.z) + distanceFromHand));

    const Ref<BoardSlot> slot = SlotUnderShape();
    if (!slot) {
        ClearOutline();
        return;
    }
    std::vector<Ref<Box>> found;
    // A lesson's refused slot is no target either: green would promise a drop that goes back to the tray.
    if (RefusesSlot(slot) || !selectedDroneGroup->CheckSlot(slot, board->Grid(), found)) {
        // The outlines are hidden but `outlineBox` is kept, so this flag is what makes them show
        // again when the shape returns to the same boxes.
        wrongPos = true;
        for (const Ref<Box> box : outlineBox) {
            if (box) {
                box->HideOutline();
            }
        }
        return;
    }
    // While the shape stays over boxes that are already outlined, nothing is redrawn and the
    // haptic tick isn't repeated at each physics step.
    const bool unchanged = !wrongPos && std::ranges::all_of(found, [this](Ref<Box> box) {
        return std::ranges::find(outlineBox, box) != outlineBox.end();
    });
    if (unchanged) {
        return;
    }
    // The old boxes lose their outline before the list is replaced, or those no longer covered
    // would keep it.
    ClearOutline();
    outlineBox = found;
    for (const Ref<Box> box : outlineBox) {
        box->ShowOutline(rightOutline, outlineWidth);
    }
    HapticManager::TryPlayFlashHaptic(HapticTypes::LightImpact);
    wrongPos = false;
}

// The group is told and OnEndDrag is raised for every release, before it is known whether the drop
// is taken.
void CW_LevelController::OnEndDrag() {
    if (!selectedDroneGroup) {
        return;
    }
    selectedDroneGroup->HandleOnEndDrag();
    ClearOutline();
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndDrag);

    // The slot is looked up while the group is still selected, as SlotUnderShape needs it.
    const Ref<BoardSlot> slot = SlotUnderShape();
    // A drop is only taken while the board can finish it; otherwise the shape goes home rather than lose its
    // boxes between a stage's end and the next stage's trucks.
    if (slot && !RefusesSlot(slot) && board->IsBoardReady()) {
        // The selection is emptied before the group acts on the slot. If that leads to
        // SetEnableDrag(false), the shape just placed isn't sent back to the tray.
        const Ref<DroneGroup> group = std::exchange(selectedDroneGroup, nullptr);
        tween.Kill();
        distanceFromHand = 0;
        group->HandleOnSlotSelected(slot, board->Grid());
        return;
    }
    DropSelection();
}

// Slots are refused only with `inFTUE` and `forcedSlot` both set; otherwise any slot will do.
bool CW_LevelController::RefusesSlot(Ref<BoardSlot> slot) const {
    return inFTUE && forcedSlot && forcedSlot != slot;
}

void CW_LevelController::ClearOutline() {
    for (const Ref<Box> box : outlineBox) {
        // A box may have gone since it was outlined.
        if (box) {
            box->HideOutline();
        }
    }
    outlineBox.clear();
}

// Sends the held shape home and resets the drag. It can also be called with nothing held.
void CW_LevelController::DropSelection() {
    ClearOutline();
    if (selectedDroneGroup) {
        selectedDroneGroup->ReturnToTray();
    }
    // The tween is stopped before the reset, or its next step would write a new lead over the 0.
    tween.Kill();
    distanceFromHand = 0;
    selectedDroneGroup = nullptr;
}

void CW_LevelController::DisableLevel() {
    SetEnableDrag(false);
}

// Called at the end of each stage, not just of the level. With maxStage 3, the wins at stages 0
// and 1 move on, and the one at stage 2 wins the level; with maxStage 1 the first win ends it.
void CW_LevelController::HandleOnWinLevel() {
    SetEnableDrag(false);
    if (currentStage < maxStage - 1) {
        ++currentStage;
        SoundManager::TryPlaySFX(SFX::StageComplete);
        // The board returns how long its change takes, and dragging stays off for that time.
        const float duration = board->HandleOnUpdateStage(currentStage);
        GameEventHandler::Invoke(CW_LevelControllerEventCode::OnUpdateStage, {currentStage});
        ReportLevel(&MainLevelEvent::MainLevelStep);
        StartRoutine(FinishStageChange(duration));
        return;
    }

    BaseLevelController::OnWinLevel();
    SoundManager::TryPlaySFX(SFX::Win);
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->HandleOnShowWinPanel();
    }
    if (const Ref<ConfettiParticleUI> confetti = ConfettiParticleUI::Instance()) {
        confetti->PlayFX();
    }
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {true});
    GameEventHandler::Invoke(EconomyEventCode::AcquireResource,
                             {CurrencyType::Standard, WinReward, ResourceLocation::None, std::string()});
    ReportLevel(&MainLevelEvent::MainLevelCompleted);
}

// `inUpdate` covers the whole wait and makes HandleOnLoseLevel ignore a loss. Dragging was
// switched off by HandleOnWinLevel and comes back here.
Routine CW_LevelController::FinishStageChange(float duration) {
    inUpdate = true;
    co_await Seconds(duration);
    SetEnableDrag(true);
    inUpdate = false;
}

void CW_LevelController::HandleOnLoseLevel() {
    // A loss raised during a stage change is dropped, not kept for later.
    if (inUpdate) {
        return;
    }
    SetEnableDrag(false);
    BaseLevelController::OnLoseLevel();
    SoundManager::TryPlaySFX(SFX::Lose);
    StartRoutine(ShowLosePanel());
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {false});
    ReportLevel(&MainLevelEvent::MainLevelFailed);
}

Routine CW_LevelController::ShowLosePanel() {
    co_await Seconds(losePanelDelay);
    // The UI is looked up after the wait, since it may have gone in the meantime.
    if (const Ref<UIManager> ui = UIManager::Instance()) {
        ui->HandleOnShowLosePanel();
    }
}

}  // namespace Carrowind
