#pragma once

#include <string>
#include <vector>

#include "engine/object/Payload.h"
#include "puzzle/drones/DroneFixture.h"
#include "puzzle/tray/Tray.h"

/// A drawn board with a tray of three places in front of it, the trucks that the tray deals against, and
/// the colours the box controller has made so far. It writes down every batch that the tray announces.
class TrayFixture : public DroneFixture {
protected:
    TrayFixture();

    /// The tray, with `fields` added to its Tray component; stage 0 deals from `stage0`, and stage 1, when
    /// given, from `stage1`. Shapes are written as in the level data.
    void SpawnTray(std::string_view fields, std::string_view stage0, std::string_view stage1 = "");
    /// A truck of that colour still waiting for `need` of its three boxes.
    void AddTruck(Carrowind::ColorType color, int need);

    void Init() { tray->Init(grid, trucks, colorInStage, storage); }
    void Grab() { tray->HandleOnGrab(grid, trucks, colorInStage, storage); }

    /// The groups now waiting in the tray, dropped ones included, left to right by place.
    std::vector<Engine::Ref<Carrowind::DroneGroup>> Groups() const;
    /// The number of drones in each group of `groups`.
    static std::vector<int> Capacities(const std::vector<Engine::Ref<Carrowind::DroneGroup>>& groups);
    static int ColoredDrones(const Carrowind::DroneGroup& group);
    /// The place whose anchor the group was dealt onto, or -1.
    int PlaceOf(const Carrowind::DroneGroup& group) const;

    Engine::Ref<Carrowind::Tray> tray;
    Carrowind::Tray::GoalList trucks;
    Carrowind::Tray::ColorList colorInStage{Carrowind::ColorType::Red, Carrowind::ColorType::Blue};
    Carrowind::Tray::Counts storage;
    /// Each announced batch.
    std::vector<std::vector<Engine::Ref<Carrowind::DroneGroup>>> batches;
};
