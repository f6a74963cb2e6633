#include "playtest/Hand.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/drones/DroneGroup.h"

using namespace Engine;
using Carrowind::BoardSlot;
using Carrowind::DroneGroup;

namespace Playtest {
namespace {

constexpr float reach = 100;
constexpr int liftFrames = 36;  // the lift and the hold ahead of the finger take half a second
constexpr int steps = 8;
constexpr int stepFrames = 3;
constexpr int restFrames = 2;
constexpr int handOverFrames = 60;

/// The middle of the shape's drones, where a finger would take it.
Vector3 Middle(Ref<DroneGroup> group) {
    Vector3 sum(0);
    for (const auto& drone : group->Drones()) {
        sum += drone.Drone->GetTransform()->Position();
    }
    return sum / static_cast<float>(group->Drones().size());
}

/// The slot straight ahead of the anchor drone along the camera's view, as the game itself tests it.
Ref<BoardSlot> SlotUnder(Ref<DroneGroup> group, Ref<Camera> camera) {
    const Ray ray{group->AnchorDronePos(), camera->GetTransform()->Forward()};
    const auto hit = Physics::Raycast(ray, reach, LayerMask::Of({"Slot"}));
    return hit ? hit->collider->GetObject()->GetComponent<BoardSlot>() : nullptr;
}

/// Where the view from the anchor drone meets the ground the slots stand on.
Vector3 PointedAt(Ref<DroneGroup> group, Ref<Camera> camera, float ground) {
    const Vector3 from = group->AnchorDronePos();
    const Vector3 forward = camera->GetTransform()->Forward();
    return std::abs(forward.y) > 1e-4f ? from + forward * ((ground - from.y) / forward.y) : from;
}

Vector2 OnScreen(Ref<Camera> camera, Vector3 point) {
    return Vector2(camera->WorldToScreenPoint(point));
}

}  // namespace

bool PlayMove(Driver& driver, const LevelView& view, const Move& move) {
    const Ref<Camera> camera = Camera::Main();
    const SlotView* target = view.At(move.slot);
    const Ref<DroneGroup> group = view.tray.at(move.shape).group;
    if (!camera || !target || !RestsInTray(group)) {
        return false;
    }

    const Vector2 start = driver.area.ToWindow(OnScreen(camera, Middle(group)));
    driver.Press(start);
    driver.MoveTo(driver.area.ToWindow(OnScreen(camera, target->position)), stepFrames);
    if (RestsInTray(group)) {
        // It did not follow the finger: the game does not let it be taken now.
        driver.Release();
        return false;
    }
    driver.Step(liftFrames);

    bool isOver = false;
    for (int step = 0; step < steps && group && !isOver; ++step) {
        const Ref<BoardSlot> under = SlotUnder(group, camera);
        isOver = under && under->SlotIndex() == move.slot;
        if (!isOver) {
            const Vector2 error = OnScreen(camera, target->position) -
                                  OnScreen(camera, PointedAt(group, camera, target->position.y));
            driver.MoveTo(driver.area.ToWindow(driver.area.ToScreen(driver.PointerAt()) + error), stepFrames);
            driver.Step(restFrames);
        }
    }
    if (!isOver) {
        driver.MoveTo(start, stepFrames);
    }
    const DockView before = SeeDock();
    driver.Release();
    driver.Step(restFrames);
    if (!isOver || RestsInTray(group)) {
        return false;
    }

    // A player watches the drones take their boxes up to the dock before they judge the next move.
    const auto handedOver = [&] {
        const DockView dock = SeeDock();
        return dock.parked.size() + dock.flying >= before.parked.size() + before.flying + move.drones;
    };
    for (int frame = 0; frame < handOverFrames && group && !handedOver(); ++frame) {
        driver.Step();
    }
    return true;
}

}  // namespace Playtest
