#pragma once

#include <string>
#include <vector>

#include "puzzle/drones/DroneOnSlot.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalFixture.h"

/// The trucks' fixture with a drone pool, a star effect in the effect pool and, on demand, a stage of the
/// level: the truck lanes and a dock 4 in front of them, its slots a unit apart. It writes down the dock's
/// deliveries, "Fly" and "End" with the drone's name, and a lost level as "Lose".
class DockFixture : public GoalFixture {
protected:
    DockFixture();

    /// The lanes over `stages` and a dock set up with six slots; the trucks are ready to be served.
    void SpawnStage(std::string_view stages);
    /// A drone from the pool named `name`, at `at`, holding a box of that colour.
    Engine::Ref<Carrowind::Drone> Loaded(std::string_view name, Carrowind::ColorType color,
                                         bool fragile = false, Engine::Vector3 at = Engine::Vector3(0));
    /// The names of the drones parked in the dock's slots, left to right, "-" for a free slot.
    std::string Parked() const;
    std::vector<std::string> TakeFlights() { return std::exchange(flights, {}); }

    Engine::Ref<Carrowind::GoalController> lanes;
    Engine::Ref<Carrowind::Dock> dock;
    Engine::Ref<Engine::SceneObject> stage;

private:
    Engine::Ref<Engine::SceneObject> watcher;
    std::vector<std::string> flights;
};
