/*
 * Sets up a tray with hand-made trucks and colour counts, and turns what it deals into plain
 * values that tests can compare. The constructor fills the counts and begins to record announced
 * batches. SpawnTray has to come before Groups and PlaceOf, which both read the tray.
 */
#include "puzzle/tray/TrayFixture.h"

#include <cmath>

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/drones/Drone.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

TrayFixture::TrayFixture() {
    // Six boxes of a colour are enough for two trucks of three.
    storage.Set(ColorType::Red, 6);
    storage.Set(ColorType::Blue, 6);
    GameEventHandler::AddActionEvent(
        TrayEventCode::OnSpawnDrone, GameEventHandler::ParamListener::Unowned([this](const Payload& payload) {
            // An announcement that carries no list is recorded as an empty batch, so the number of
            // batches stays the number of announcements.
            batches.push_back(
                payload.TryGet<std::vector<Ref<DroneGroup>>>(0).value_or(std::vector<Ref<DroneGroup>>()));
        }));
}

void TrayFixture::SpawnTray(std::string_view fields, std::string_view stage0, std::string_view stage1) {
    // Doubled braces come out of the formatter as single ones: "[a]" alone gives "[{shapes:
    // [a]}]", one stage, and a second list adds a second stage.
    const std::string stages = stage1.empty()
                                   ? fmt::format("[{{shapes: {}}}]", stage0)
                                   : fmt::format("[{{shapes: {}}}, {{shapes: {}}}]", stage0, stage1);
    tray = game.Spawn<Tray>(fmt::format(R"(
        name: Places
        position: [0, 0.2, -5]
        components:
          - Tray: {{goalDictSO: looks, droneGroupPrefab: drones/drone-group, anchors: [Place0, Place1, Place2],
                   trayStages: {}, {}}}
        children:
          - {{name: Place0, position: [-3, 0, 0]}}
          - {{name: Place1, position: [0, 0, 0]}}
          - {{name: Place2, position: [3, 0, 0]}})",
                                        stages, fields));
}

void TrayFixture::AddTruck(ColorType color, int need) {
    // A truck holds three boxes, so a need of 1 is written as 2 already arrived. The need has to
    // lie between 0 and 3.
    trucks.push_back(
        game.Spawn<Goal>(fmt::format("{{name: Truck, components: [Goal: {{anchorPoints: [A, B, C], "
                                     "colorType: {}, boxArrived_Logic: {}}}], "
                                     "children: [{{name: A}}, {{name: B}}, {{name: C}}]}}",
                                     EnumValue(color).Name(), 3 - need)));
}

std::vector<Ref<DroneGroup>> TrayFixture::Groups() const {
    std::vector<Ref<DroneGroup>> groups = tray->GetComponentsInChildren<DroneGroup>();
    // A group that is on no place has the key -1 and so comes first.
    std::ranges::sort(groups, {}, [this](const Ref<DroneGroup>& group) { return PlaceOf(*group); });
    return groups;
}

std::vector<int> TrayFixture::Capacities(const std::vector<Ref<DroneGroup>>& groups) {
    std::vector<int> capacities;
    capacities.reserve(groups.size());
    for (const Ref<DroneGroup>& group : groups) {
        capacities.push_back(group->Capacity());
    }
    return capacities;
}

int TrayFixture::ColoredDrones(const DroneGroup& group) {
    return static_cast<int>(std::ranges::count_if(
        group.Drones(), [](const DroneInfo& info) { return info.Drone->DroneType() == DroneType::COLORED; }));
}

int TrayFixture::PlaceOf(const DroneGroup& group) const {
    // The shape's middle rests on its place, so its drones stay within a place's width of the anchor.
    const float x = group.TrayPos().x + group.Center().x;
    const std::vector<Ref<Transform>>& anchors = tray->Anchors();
    for (size_t i = 0; i < anchors.size(); ++i) {
        // Half the three units between places, so at most one can match. A middle at x = 2.6 is
        // 0.4 from the anchor at 3 and gives 2, while one at exactly 1.5 matches none.
        if (std::abs(anchors[i]->Position().x - x) < 1.5f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
