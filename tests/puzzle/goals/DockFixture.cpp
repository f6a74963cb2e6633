/*
 * Sets up the scene in which the dock tests run and turns dock events into short strings. The
 * constructor writes templates, registers the listeners and puts the pools under the level;
 * SpawnStage then adds lanes and a dock, and Loaded supplies drones that carry a box. Loaded takes
 * its drones from the pool made in the constructor, while Parked needs the dock made by
 * SpawnStage.
 */
#include "puzzle/goals/DockFixture.h"

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/DronePooling.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

DockFixture::DockFixture() {
    game.Write("templates/drones/plain.yaml", "{name: Drone, components: [Drone]}");
    game.Write("templates/fx/star.yaml", "{name: Star, components: [ParticleSystem]}");
    game.Write("templates/goals/test-slot.yaml", "{name: DockSlot}");
    // The watcher owns the listeners and is not put under the level, unlike the pools and the
    // stage, so events are still written down after the level is destroyed.
    watcher = game.Spawn("{name: Watcher}");
    // The name is captured by value because the listener outlives this call. A payload without a
    // DroneOnSlot record is written as "?".
    const auto flight = [this](std::string name) {
        return GameEventHandler::ParamListener(watcher, [this, name](const Payload& payload) {
            const auto record = payload.TryGet<DroneOnSlot>(0);
            flights.push_back(name + " " + (record ? record->Drone()->Name() : "?"));
        });
    };
    GameEventHandler::AddActionEvent(DroneOnSlotEventCode::OnFlyToGoal, flight("Fly"));
    GameEventHandler::AddActionEvent(DroneOnSlotEventCode::OnEndFlyToGoal, flight("End"));
    GameEventHandler::AddActionEvent(
        CW_LevelControllerEventCode::OnLoseLevel,
        GameEventHandler::Listener(watcher, [this] { flights.push_back("Lose"); }));
    const Ref<SceneObject> pools = game.Spawn(R"(
        name: Pools
        children:
          - {name: Drones, components: [DronePooling: {container: ., dronePrefabs: [drones/plain]}]}
          - {name: Effects, components: [FXPooling: {container: ., fxPrefab: {STAR_EXPLOSION: fx/star}}]})");
    pools->GetTransform()->SetParent(level->GetTransform());
}

void DockFixture::SpawnStage(std::string_view stages) {
    // The stages are written for a field four deeper than the lanes' own fixture puts it.
    std::string nested;
    // Spaces go in after each newline, so the text must begin with one for its first entry to be
    // shifted too. An entry indented by 16 lands at 20, deeper than the goalStages key at 18, as
    // the nesting needs.
    for (const char c : stages) {
        nested += c;
        if (c == '\n') {
            nested += "    ";
        }
    }
    // Doubled braces come out of fmt as single YAML braces; the lone pair after goalStages is
    // where the stages go.
    stage = game.Spawn(fmt::format(R"(
        name: Stage
        children:
          - name: Lanes
            components:
              - GoalController:
                  goalDict: looks
                  goalPrefab: goals/truck
                  goalSpacing: 2
                  initPos: -10
                  destination: Exit
                  goalStages: {}
            children:
              - {{name: Exit, position: [12, 0, 0]}}
          - {{name: Dock, position: [0, 0, -4], components: [Dock: {{dockSlotPrefab: goals/test-slot, slotGap: 1, goalController: Lanes}}]}})",
                                   nested));
    stage->GetTransform()->SetParent(level->GetTransform());
    lanes = stage->GetComponentInChildren<GoalController>();
    dock = stage->GetComponentInChildren<Dock>();
    lanes->Init();
    dock->Init();
    // The trucks need one second to drive in. The codes they raise on the way are dropped, so a
    // test sees just its own.
    game.Wait(1.05f);
    TakeCodes();
}

Ref<Drone> DockFixture::Loaded(std::string_view name, ColorType color, bool fragile, Vector3 at) {
    const Ref<Drone> drone = DronePooling::Instance()->Get(DroneType::NORMAL);
    drone->GetObject()->SetName(std::string(name));
    drone->GetTransform()->SetParent(level->GetTransform());
    drone->GetTransform()->SetPosition(at);
    // A fragile box is built on the spot, while a plain one comes from the box pool.
    const Ref<Box> box = fragile
                             ? game.Spawn<Box>(
                                   "{name: Box, components: [FragileBox: {boxType: FRAGILE, decal: Mark}], "
                                   "children: [{name: Mark, components: [MeshRenderer]}]}")
                             : BoxPooling::Instance()->Get(BoxType::NORMAL);
    box->SetColor((*looks)[color]);
    box->GetTransform()->SetParent(drone->GetTransform(), Keep::LocalPlacement);
    box->GetTransform()->SetLocalPosition(Vector3(0, -0.5f, 0));
    drone->SetHoldingBox(box);
    return drone;
}

std::string DockFixture::Parked() const {
    std::string names;
    for (const Ref<Transform> slot : dock->Slots()) {
        // A drone counts as parked once it is a child of the slot, so one still on its way to a
        // slot outside that hierarchy shows as "-".
        const Ref<Drone> drone = slot->GetObject()->GetComponentInChildren<Drone>();
        names += (names.empty() ? "" : " ") + (drone ? drone->Name() : std::string("-"));
    }
    return names;
}
