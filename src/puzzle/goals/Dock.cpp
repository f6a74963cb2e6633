/*
 * Routes loaded drones and keeps three record lists in step. A hand-over files a record by box
 * colour in dronesOnDock and also in dronesInWaiting. CheckPossibleDroneToGoal then shifts what
 * the trucks can take into movingDrones and ends in MoveDrone, which packs the others into slots
 * and leaves the remainder hovering. A landing event takes its record out of movingDrones and runs
 * the same routing again. The frame check for a loss reads the lists these steps leave behind, so
 * they must agree. Init comes before the first hand-over, as it builds the slots and empties the
 * colour lists.
 */
#include "puzzle/goals/Dock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/events/GameEventHandler.h"
#include "engine/base/Enum.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/FragileBox.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/DronePooling.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {
namespace {

constexpr int truckPlaces = 3;
constexpr float slotPopSeconds = 0.5f;
constexpr float slotSlideSeconds = 0.5f;
constexpr float hoverHeight = 2;
constexpr float leaveHeight = 10;  ///< Above the main camera, for drones cleared at a stage change.
constexpr float leaveSeconds = 2;

// Matches by address, so the argument must point at the very record the dock holds. A record that
// isn't in the list is a normal case and changes nothing: a parked drone has already left
// dronesInWaiting when it sets off for a truck.
bool Remove(Dock::Records& records, const DroneOnSlot* record) {
    const auto found =
        std::ranges::find_if(records, [record](const Dock::Record& r) { return r.get() == record; });
    if (found == records.end()) {
        return false;
    }
    records.erase(found);
    return true;
}

// Without a main camera the height counts as 0, so SendOff still has a target: 10 then, or 25 with
// a camera at 15.
float CameraHeight() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform()->Position().y : 0;
}

}  // namespace

void Dock::Describe(Type<Dock>& type) {
    type.Field("dockSlotPrefab", &Dock::dockSlotPrefab);
    type.Field("slotGap", &Dock::slotGap);
    type.Field("goalController", &Dock::goalController);
}

// A handler added here needs its removal in OnDestroy, with the same object and method.
void Dock::OnWake() {
    GameEventHandler::AddActionEvent(DroneOnSlotEventCode::OnFlyToGoal,
                                     {this, &Dock::HandleOnDroneFlyToGoal});
    GameEventHandler::AddActionEvent(DroneOnSlotEventCode::OnEndFlyToGoal,
                                     {this, &Dock::HandleOnDroneEndFlyToGoal});
}

void Dock::OnDestroy() {
    GameEventHandler::RemoveActionEvent(DroneOnSlotEventCode::OnFlyToGoal,
                                        {this, &Dock::HandleOnDroneFlyToGoal});
    GameEventHandler::RemoveActionEvent(DroneOnSlotEventCode::OnEndFlyToGoal,
                                        {this, &Dock::HandleOnDroneEndFlyToGoal});
}

void Dock::OnFrame() {
    if (!isFullDock) {
        CheckFullDock();
    }
}

void Dock::Init() {
    // Set ahead of GenerateSlot, which builds as many slots as this says.
    currentDockSlot = INIT_DOCK_SLOT;
    GenerateSlot();
    for (const ColorType color : MembersOf<ColorType>()) {
        dronesOnDock.Set(color, {});
    }
}

float Dock::SlotX(int index, int count) const {
    // Slot centres lie half a gap in from the row's ends. With a gap of 1, six slots run from -3 +
    // 0 + 0.5 = -2.5 to 2.5, and seven from -3 to 3. The cast comes before the halving because an
    // odd count would otherwise lose its half.
    return slotGap * (-static_cast<float>(count) / 2 + static_cast<float>(index) + 0.5f);
}

Ref<Transform> Dock::MakeSlot(int index, int count) {
    const Ref<Transform> slot = Instantiate(dockSlotPrefab, {.parent = GetObject()});
    slot->SetLocalPosition(Vector3(SlotX(index, count), 0, 0));
    slot->GetObject()->SetName("Slot " + std::to_string(index));
    slot->SetLocalScale(Vector3(0));
    Tweens::Scale(slot, 1, slotPopSeconds).SetEase(Ease::OutBack);
    return slot;
}

void Dock::GenerateSlot() {
    // The member is emptied before the old slots go, so the loop below fills a fresh list.
    for (const Ref<Transform> slot : std::exchange(slots, {})) {
        if (slot) {
            Destroy(slot->GetObject());
        }
    }
    for (int i = 0; i < currentDockSlot; ++i) {
        slots.push_back(MakeSlot(i, currentDockSlot));
    }
}

void Dock::AddDroneToDock(const std::vector<Ref<Drone>>& drones) {
    for (const Ref<Drone> drone : drones) {
        const Ref<Box> box = drone ? drone->HoldingBox() : nullptr;
        if (!box) {
            Log::Error("{} was handed to the dock without a box", drone ? drone->Name() : "A drone");
            continue;
        }
        // Both lists share this one record, which is what lets Remove find it by address later.
        const Record record = std::make_shared<DroneOnSlot>(drone, Ref<Object>(this));
        dronesOnDock[box->ColorType()].push_back(record);
        dronesInWaiting.push_back(record);
    }
    // Routing waits until the whole batch is filed, so three matching drones handed over together
    // can leave in one dispatch as 0, 1 and 2.
    CheckPossibleDroneToGoal();
}

void Dock::CheckPossibleDroneToGoal() {
    GoalController::GoalList trucks =
        goalController ? goalController->CurrentGoal() : GoalController::GoalList();
    // The list is a local copy, so the controller's own order stays. With counts 1 and 2 the
    // second truck picks first; a tie keeps the order.
    if (trucks.size() == 2 && trucks[1]->BoxArrived_Logic() > trucks[0]->BoxArrived_Logic()) {
        std::swap(trucks[0], trucks[1]);
    }
    for (const Ref<Goal> truck : trucks) {
        int arrived = truck->BoxArrived_Logic();
        if (arrived >= truckPlaces) {
            continue;
        }
        int fragile = truck->FragileNeeded_Logic();
        Records& list = dronesOnDock[truck->ColorType()];
        int index = 0;
        // Places open to normal boxes, with those owed to fragile ones held back. An empty truck
        // needing one fragile box starts with room 2: two normal boxes leave, room falls to 0, a
        // third normal box is passed over, and the last place waits for a fragile one.
        int room = std::clamp(truckPlaces - arrived - fragile, 0, truckPlaces);
        size_t p = 0;
        while (p < list.size()) {
            // A copy of the pointer, not a reference: the erase below destroys the list's own
            // entry before the record goes into movingDrones.
            const Record record = list[p];
            const Ref<Box> box = record->Drone()->HoldingBox();
            if (!box || box->ColorType() != truck->ColorType()) {
                ++p;
                continue;
            }
            if (box.As<FragileBox>()) {
                if (fragile == 0) {
                    ++p;
                    continue;
                }
                --fragile;
            } else if (room == 0) {
                ++p;
                continue;
            }
            record->FlyToGoal(truck, index);
            // p stays put, as the next record has now moved into its place. Leaving dronesOnDock
            // also frees the drone's slot in MoveDrone's count.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
            movingDrones.push_back(record);
            if (arrived + 1 == truckPlaces) {
                break;
            }
            ++arrived;
            ++index;
            room = std::clamp(truckPlaces - arrived - fragile, 0, truckPlaces);
        }
    }
    MoveDrone();
}

// Hands out slots by cursor, so a newcomer shifts later drones along. Say two red drones hold
// slots 0 and 1 and a blue one, next in order, holds 2: a third red takes slot 2, and the blue,
// met with the cursor at 3, flies to slot 3.
void Dock::MoveDrone() {
    int free = static_cast<int>(slots.size());
    for (const auto& entry : dronesOnDock) {
        free -= static_cast<int>(
            std::ranges::count_if(entry.second, [](const Record& r) { return bool(r->Slot()); }));
    }
    if (free > 0) {
        size_t cursor = 0;
        for (auto& entry : dronesOnDock) {
            for (const Record& record : entry.second) {
                if (cursor >= slots.size()) {
                    break;
                }
                if (!record->Slot()) {
                    // The walk goes on without a slot to give, because parked drones further along
                    // may still have to shift to the cursor's slot.
                    if (free == 0) {
                        continue;
                    }
                    --free;
                    record->SetSlot(slots[cursor++]);
                    record->FlyToSlot();
                    Remove(dronesInWaiting, record.get());
                } else if (record->Slot() == slots[cursor]) {
                    ++cursor;
                } else {
                    record->SetSlot(slots[cursor++]);
                    record->FlyToSlot();
                }
            }
            if (cursor >= slots.size()) {
                break;
            }
        }
    }
    for (const Record& record : dronesInWaiting) {
        Hover(record);
    }
}

void Dock::Hover(const Record& record) {
    const Ref<Transform> transform = record->Drone()->GetTransform();
    // MoveDrone calls this again for a drone that still waits, so the earlier climb is stopped
    // before a new one drives the same height.
    Tweens::Kill(transform);
    record->Drone()->StartFly();
    const float height = transform->Position().y;
    Tweens::MoveY(transform, hoverHeight, 0.5f * std::abs(hoverHeight - height / 2)).SetEase(Ease::Linear);
}

void Dock::CheckFullDock() {
    // A flight to a truck holds off the loss, because its landing runs the routing again and may
    // find room for a hovering drone.
    if (!movingDrones.empty() || dronesInWaiting.empty()) {
        return;
    }
    const GoalController::GoalList trucks =
        goalController ? goalController->CurrentGoal() : GoalController::GoalList();
    // all_of is true for an empty list, so having no current truck, or no controller, isn't a
    // loss.
    if (std::ranges::all_of(trucks,
                            [](Ref<Goal> truck) { return truck->BoxArrived_Logic() >= truckPlaces; })) {
        return;
    }
    if (inUpdate) {
        return;
    }
    isFullDock = true;
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnLoseLevel);
}

void Dock::HandleOnUpdateStage(float updateStageDuration) {
    StartTask(this, HoldLoseRule(updateStageDuration));
    // dronesOnDock holds the hovering drones too, so dronesInWaiting can simply be cleared
    // afterwards. Drones in movingDrones are left to finish their deliveries.
    for (auto& entry : dronesOnDock) {
        Records& list = entry.second;
        while (!list.empty()) {
            const Record record = list.front();
            list.erase(list.begin());
            SendOff(record);
        }
    }
    dronesInWaiting.clear();
}

Routine Dock::HoldLoseRule(float seconds) {
    inUpdate = true;
    co_await Seconds(seconds);
    inUpdate = false;
}

void Dock::SendOff(const Record& record) {
    const Ref<Drone> drone = record->Drone();
    if (!drone) {
        return;
    }
    const Ref<Transform> transform = drone->GetTransform();
    Tweens::Kill(transform);
    // Free of its slot, yet within the level, as a drone that flies away is: a level taken down while it
    // rises takes it along.
    const Ref<DronePooling> pool = DronePooling::Instance();
    transform->SetParent(pool ? pool->GetTransform() : nullptr, Keep::WorldPlacement);
    const Ref<Box> box = drone->HoldingBox();
    drone->StartFly();
    Tweens::MoveY(transform, CameraHeight() + leaveHeight, leaveSeconds)
        .OnComplete({drone, [drone, box] {
                         // The box is unhooked from the drone before either is pooled, so the two
                         // go back separately.
                         if (box) {
                             box->GetTransform()->SetParent(nullptr, Keep::WorldPlacement);
                             BoxPooling::Instance()->Add(box);
                         }
                         DronePooling::Instance()->Add(drone);
                     }});
}

void Dock::PowerUp_ExtraSlot() {
    // A full row returns before the event, so a refused use isn't reported as one.
    if (static_cast<int>(slots.size()) >= MAX_DOCK_SLOT) {
        return;
    }
    const int count = currentDockSlot;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        // Going from six slots to seven with a gap of 1 moves slot 0 from -2.5 to -3, half a gap,
        // and the others likewise; the new slot appears at 3.
        Tweens::LocalMoveX(slots[static_cast<size_t>(i)], SlotX(i, count + 1), slotSlideSeconds);
    }
    currentDockSlot = count + 1;
    slots.push_back(MakeSlot(count, count + 1));
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {PowerUpType::EXTRA_SLOT});
    SoundManager::TryPlaySFX(SFX::ExtraDock, 1);
}

void Dock::HandleOnDroneFlyToGoal(const Payload& payload) {
    const auto record = payload.TryGet<DroneOnSlot>(0);
    if (!record) {
        return;
    }
    Remove(dronesInWaiting, record.Get());
}

void Dock::HandleOnDroneEndFlyToGoal(const Payload& payload) {
    const auto record = payload.TryGet<DroneOnSlot>(0);
    if (!record) {
        return;
    }
    // Taken out first, so the lose rule no longer counts this flight.
    Remove(movingDrones, record.Get());
    CheckPossibleDroneToGoal();
}

}  // namespace Carrowind
