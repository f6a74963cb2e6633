#pragma once

#include <memory>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/Goal.h"

namespace Carrowind {

/// The dock's record of one loaded drone, and the two flights it makes: to a dock slot, where it parks with
/// its box, and to a place on a truck, where it drops the box and leaves. A truck's logical count rises as
/// the drone sets off, its visual count as the box lands. A record serves one drone once and is never reset.
///
/// Hold it in a std::shared_ptr: a delivery keeps its record alive until it is over.
class DroneOnSlot : public Engine::Record {
public:
    /// The waits and the full-truck reward of a delivery run under `owner` (the dock), so that they stop
    /// with the level.
    DroneOnSlot(Engine::Ref<Carrowind::Drone> drone, Engine::Ref<Engine::Object> owner);

    Engine::Ref<Carrowind::Drone> Drone() const { return drone; }
    /// None while the drone hovers.
    Engine::Ref<Engine::Transform> Slot() const { return slot; }
    void SetSlot(Engine::Ref<Engine::Transform> value) { slot = value; }
    bool HasGoal() const { return hasGoal; }
    bool IsFlyingToGoal() const { return isFlyingToGoal; }
    Engine::Ref<Carrowind::Goal> Goal() const { return goal; }

    /// Flies to the slot and parks 1 above it, cutting short a slot flight already under way. Nothing once
    /// the drone is committed to a truck.
    void FlyToSlot();
    /// Commits the drone to the truck for good and delivers its box there. `index` is the drone's place
    /// (0, 1, 2) in one dispatch to the truck: it staggers their departures, and the third earns the
    /// full-truck reward.
    void FlyToGoal(Engine::Ref<Carrowind::Goal> goal, int index);

private:
    static Engine::Routine Deliver(std::shared_ptr<DroneOnSlot> self, float rise, float wait);
    static Engine::Routine Arrive(std::shared_ptr<DroneOnSlot> self);
    void GlideAndDrop();
    Engine::Ref<Engine::Transform> DroneTransform() const { return drone->GetTransform(); }
    std::shared_ptr<DroneOnSlot> Self() { return std::static_pointer_cast<DroneOnSlot>(shared_from_this()); }

    Engine::Ref<Carrowind::Drone> drone;
    Engine::Ref<Engine::Object> owner;
    Engine::Ref<Engine::Transform> slot;
    bool hasGoal = false;
    bool isFlyingToGoal = false;
    Engine::Ref<Carrowind::Goal> goal;
    int index = 0;
    Engine::TweenSequence moveToSlotSequence;
    Engine::TweenSequence moveToGoalSequence;

    // What the delivery chose when it set off.
    Engine::Ref<Engine::Transform> place;
    Engine::Ref<Engine::ParticleSystem> dust;
    bool tookFragilePlace = false;
};

}  // namespace Carrowind
