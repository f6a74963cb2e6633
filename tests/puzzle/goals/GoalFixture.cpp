/*
 * Builds the small world that the truck and lane tests run in: look, truck and box templates
 * written as YAML, a level with a box pool, and an object that listens for the trucks' and the
 * controller's codes. The constructor writes the templates before it spawns or authors what names
 * them, and adds the listeners last. Tests then spawn trucks or lanes under the level, move boxes
 * into them with Load and Fill, and read what was raised with TakeCodes.
 */
#include "puzzle/goals/GoalFixture.h"

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/BoxPooling.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

// The places stand one unit apart around the truck's middle: index 0 gives x = -1, index 1 gives 0
// and index 2 gives 1. They start inactive, so a place that a test finds active was switched on by
// the truck itself.
std::string PlaceOf(std::string_view name, int index) {
    return fmt::format(
        "{{name: {0}{1}, active: false, position: [{2}, 0.5, 0], children: [{{name: Mark, "
        "components: [MeshRenderer]}}]}}",
        name, index, index - 1);
}

}  // namespace

GoalFixture::GoalFixture() {
    for (const std::string_view name : {"Red", "Blue", "Green"}) {
        game.Write(fmt::format("assets/looks/{}.yaml", name), fmt::format(R"(
            GoalSO:
              colorType: {0}
              goalMaterial: {{Material: {{color: "#110000"}}}}
              truckSlotMaterial: {{Material: {{color: "#220000"}}}}
              fragileTruckDecal: {{Material: {{color: "#330000"}}}})",
                                                                          name));
    }
    looks = game.Author<GoalDictSO>("looks", "GoalDictSO: {goals: [looks/Red, looks/Blue, looks/Green]}");

    std::string places;
    for (const std::string_view name : {"Place", "Glass"}) {
        for (int i = 0; i < 3; ++i) {
            // The line break and the ten spaces match the indent of the truck's other children
            // below, which makes the places siblings of Body. Another indent would break the YAML.
            places += "\n          - " + PlaceOf(name, i);
        }
    }
    // Doubled braces come out of the formatting as single ones, so Count's text starts as the
    // literal "{value}". GoalTest relies on that to tell a text that was never written.
    game.Write("templates/goals/truck.yaml", fmt::format(R"(
        name: Truck
        components:
          - Goal:
              effectAnchor: Effect
              anchorPoints: [Place0, Place1, Place2]
              fragileAnchorPoints: [Glass0, Glass1, Glass2]
              meshRenderers: [Body]
              fragileBubbleChat: Bubble
              fragileNeededText: Count
              anchorPointDustParticles: [Dust0, Dust1, Dust2]
        children:
          - {{name: Body, components: [MeshRenderer]}}{}
          - {{name: Effect, position: [0, 2, 0]}}
          - {{name: Dust0, components: [ParticleSystem]}}
          - {{name: Dust1, components: [ParticleSystem]}}
          - {{name: Dust2, components: [ParticleSystem]}}
          - name: Bubble
            rect: {{size: [1, 1]}}
            components: [Image]
            children: [{{name: Count, rect: stretch, components: [Text: "{{value}}"]}}])",
                                                         places));
    game.Write("templates/boxes/plain.yaml", "{name: Plain, components: [Box]}");
    level = game.Spawn(R"(
        name: Level
        children:
          - {name: Pool, components: [BoxPooling: {container: Pool, boxPrefabs: [boxes/plain]}]})");

    listener = game.Spawn("{name: Listener}");
    const auto goalCode = [this](std::string_view name) {
        // The truck's count is read while the code is being raised, so the record shows whether
        // the truck raised it before or after storing the new count. A payload without a truck is
        // written down as -1. The name can be a view because both callers pass a literal.
        return GameEventHandler::ParamListener(listener, [this, name](const Payload& payload) {
            const auto goal = payload.TryGet<Goal>(0);
            Record(fmt::format("{}({})", name,
                               !goal             ? -1
                               : name == "Logic" ? goal->BoxArrived_Logic()
                                                 : goal->BoxArrived_Visual()));
        });
    };
    const auto plainCode = [this](std::string name) {
        return GameEventHandler::Listener(listener, [this, name] { Record(name); });
    };
    GameEventHandler::AddActionEvent(GoalEventCode::OnFull_Logic, goalCode("Logic"));
    GameEventHandler::AddActionEvent(GoalEventCode::OnFull_Visual, goalCode("Visual"));
    GameEventHandler::AddActionEvent(GoalControllerEventCode::OnCompleteInitGoal, plainCode("Ready"));
    GameEventHandler::AddActionEvent(GoalControllerEventCode::OnUpdateGoal, plainCode("UpdateGoal"));
    GameEventHandler::AddActionEvent(GoalControllerEventCode::OnUpdateStage, plainCode("UpdateStage"));
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnWinLevel, plainCode("Win"));
}

GoalFixture::~GoalFixture() = default;

Ref<Goal> GoalFixture::SpawnTruck(ColorType color, int fragileNeeded) {
    const Ref<Goal> goal =
        Instantiate(Content::Load<SceneObject>("goals/truck"), {.parent = level})->GetComponent<Goal>();
    goal->Init((*looks)[color], fragileNeeded);
    return goal;
}

Ref<GoalController> GoalFixture::SpawnLanes(std::string_view stages) {
    const Ref<GoalController> controller = game.Spawn<GoalController>(fmt::format(R"(
        name: Lanes
        components:
          - GoalController:
              goalDict: looks
              goalPrefab: goals/truck
              goalSpacing: 2
              initPos: -10
              destination: Exit
              goalStages: {}
        children:
          - {{name: Exit, position: [12, 0, 0]}})",
                                                                                  stages));
    controller->GetTransform()->SetParent(level->GetTransform());
    return controller;
}

// The setters take the new total, not a step, so they get 1, 2 and 3. The logical count is full
// before the first box lands.
void GoalFixture::Fill(Ref<Goal> goal) {
    for (int box = 1; box <= 3; ++box) {
        goal->SetBoxArrived_Logic(box);
    }
    for (int box = 1; box <= 3; ++box) {
        goal->SetBoxArrived_Visual(box);
    }
}

Ref<Box> GoalFixture::Load(Ref<Goal> goal) {
    const Ref<Box> box = BoxPooling::Instance()->Get(BoxType::NORMAL);
    // A reference to the truck's own list: erasing the place below takes it from the truck, so the
    // next Load gets the one after it. At least one place must be left, as front() of an empty
    // list is undefined.
    auto& places = goal->CurrentAnchorPoints();
    box->GetTransform()->SetParent(places.front(), Keep::LocalPlacement);
    box->GetObject()->SetActive(true);
    places.erase(places.begin());
    return box;
}

std::vector<std::string> GoalFixture::TakeCodes() {
    // Hands the list over and leaves an empty one behind, so no code is reported twice.
    return std::exchange(codes, {});
}
