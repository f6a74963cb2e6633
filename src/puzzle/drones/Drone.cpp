/*
 * Runs a drone's propellers, its hold on a box and its way back to the pool. Spinning and flying
 * away share one sequence, so starting either stops the other. A drone is given its box first,
 * then AnimateGrab attaches that box and raises the event; FlyAway ends in the pool, where
 * ClearForPool strips what is left.
 */
#include "puzzle/drones/Drone.h"

#include <utility>

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/DronePooling.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float fanSeconds = 1;
constexpr float flyAwaySeconds = 2;

float CameraHeight() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform()->Position().y : 0;
}

}  // namespace

void Drone::Describe(Type<Drone>& type) {
    type.Field("fan", &Drone::fan);
    type.Field("droneType", &Drone::droneType);
}

bool Drone::ValidateDrone(const Payload& /*inputs*/) const {
    return true;
}

void Drone::SetHoldingBox(Ref<Box> value) {
    if (value) {
        holdingBox = value;
    }
}

void Drone::StartFly() {
    TweenFan(flyingFanSpeed);
}

void Drone::StopFly() {
    TweenFan(0);
}

void Drone::AnimateGrab() {
    if (!holdingBox) {
        Log::Error("{} holds no block", GetObject()->Name());
        return;
    }
    // Keeping the world placement stops the box from jumping when it changes parent; from here on
    // it moves with the drone.
    holdingBox->GetTransform()->SetParent(GetTransform(), Keep::WorldPlacement);
    GameEventHandler::Invoke(DroneEventCode::OnCompleteGrab, {Ref<Drone>(this)});
}

void Drone::FlyAway(float height) {
    // This also ends a spin still running, which would otherwise write the propeller speed at the
    // same time as the fan tween joined below.
    sequence.Kill();
    // Free of the shape or truck that carried it, yet still within the level, so that a level taken down
    // while the drone rises takes it along.
    const Ref<DronePooling> pool = DronePooling::Instance();
    GetTransform()->SetParent(pool ? pool->GetTransform() : nullptr, Keep::WorldPlacement);
    const Tween rise =
        Tweens::MoveY(GetTransform(), CameraHeight() + height, flyAwaySeconds).SetEase(Ease::Linear);
    // Whoever sends a drone off may just have started its propellers; it leaves with them spinning.
    sequence = Tweens::Sequence(this)
                   .Append(rise)
                   .Join(FanTween(flyingFanSpeed))
                   .AppendCallback({this, &Drone::ReturnToPool});
}

void Drone::ClearForPool() {
    sequence.Kill();
    SetFanRotationSpeed(0);
    const Ref<Box> box = std::exchange(holdingBox, nullptr);
    // The parent tells whether the box is still aboard. A delivered box has been moved under its
    // place in the truck, so the drone just forgets it and the truck keeps it.
    if (box && box->GetTransform()->Parent() == GetTransform()) {
        if (const Ref<BoxPooling> boxes = BoxPooling::Instance()) {
            boxes->Add(box);
        } else {
            Destroy(box->GetObject());
        }
    }
}

void Drone::OnDestroy() {
    sequence.Kill();
}

void Drone::TweenFan(float to) {
    sequence.Kill();
    sequence = Tweens::Sequence(this).Append(FanTween(to));
}

Tween Drone::FanTween(float to) {
    // The tween starts from the present speed, so reversing halfway, say at 1.5 of 3, runs on from
    // 1.5 without a jump.
    return Tweens::Property(Ref<Drone>(this), &Drone::FanRotationSpeed, &Drone::SetFanRotationSpeed, to,
                            fanSeconds);
}

void Drone::SetFanRotationSpeed(float value) {
    fanRotationSpeed = value;
    if (fan) {
        fan->SetFloat("rotateSpeed", value);
    }
}

void Drone::ReturnToPool() {
    DronePooling::Instance()->Add(this);
}

}  // namespace Carrowind
