/*
 * Checks how the dock shares drones out between trucks and slots, when it declares the level lost,
 * and what it leaves behind when a stage or level ends. Most scenarios spawn a stage, hand over
 * loaded drones, and compare the recorded flights and the parked names before and after a wait. A
 * truck takes three boxes and a new dock has six slots, and many of the counts below follow from
 * these two numbers. Reading the flights also empties their list, so each check covers what
 * happened since the last one.
 */
#include "puzzle/goals/Dock.h"

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/goals/DockFixture.h"
#include "puzzle/level/DronePooling.h"
#include "shell/economy/EconomyEvents.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DockTest = DockFixture;

// With a single Red truck, Blue and Green drones have nowhere to go but the slots. The text starts
// with a newline because SpawnStage indents after newlines.
constexpr std::string_view oneRed = R"(
                - upperGoalInfos: [{colorType: Red}]
                  lowerGoalInfos: [])";

}  // namespace

TEST_F(DockTest, ServesTheFullerTruckFirstAndTheUpperLaneOnATie) {
    SpawnStage(R"(
                - upperGoalInfos: [{colorType: Red}]
                  lowerGoalInfos: [{colorType: Red}])");
    const Ref<Goal> upper = lanes->UpperGoals()[0];
    const Ref<Goal> lower = lanes->LowerGoals()[0];

    // Both trucks are empty, so A goes to the upper one. That truck now leads 1 to 0 and gets B as
    // well.
    dock->AddDroneToDock({Loaded("A", ColorType::Red), Loaded("B", ColorType::Red)});
    EXPECT_EQ(upper->BoxArrived_Logic(), 2);
    EXPECT_EQ(lower->BoxArrived_Logic(), 0);

    // This makes it 2 to 2. One drone fills the upper truck to 3, and a full truck takes no more,
    // so the other goes to the lower one.
    lower->SetBoxArrived_Logic(2);
    dock->AddDroneToDock({Loaded("C", ColorType::Red), Loaded("D", ColorType::Red)});
    EXPECT_EQ(lower->BoxArrived_Logic(), 3);
    EXPECT_EQ(upper->BoxArrived_Logic(), 3);
    // No "End" appears because no time has passed: the trucks are chosen and the logical counts
    // raised inside AddDroneToDock, while the drones are still flying.
    EXPECT_THAT(TakeFlights(), ElementsAre("Fly A", "Fly B", "Fly C", "Fly D"));
    EXPECT_THAT(dock->DronesInWaiting(), IsEmpty());
    EXPECT_EQ(dock->MovingDrones().size(), 4);
}

TEST_F(DockTest, KeepsTheFragilePlacesForFragileBoxes) {
    struct Case {
        int fragileNeeded;
        std::vector<bool> arrivals;  ///< Fragile or not, in order.
        std::vector<std::string> sent;
        std::string parked;
    };
    // With one fragile place, two of the three are left for plain boxes: D0 and D1 go, D2 parks,
    // and the fragile D3 still gets in behind it. With two fragile places, one plain box fits and
    // two park.
    const std::vector<Case> cases = {
        {1, {false, false, false, true}, {"Fly D0", "Fly D1", "Fly D3"}, "D2 - - - - -"},
        {2, {false, false, false}, {"Fly D0"}, "D1 D2 - - - -"},
        {0, {false, false, false}, {"Fly D0", "Fly D1", "Fly D2"}, "- - - - - -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragileNeeded);
        SpawnStage(fmt::format(R"(
                - upperGoalInfos: [{{colorType: Red, fragileNeeded: {}}}]
                  lowerGoalInfos: [])",
                               c.fragileNeeded));
        std::vector<Ref<Drone>> drones;
        drones.reserve(c.arrivals.size());
        for (size_t i = 0; i < c.arrivals.size(); ++i) {
            drones.push_back(Loaded(fmt::format("D{}", i), ColorType::Red, c.arrivals[i]));
        }
        dock->AddDroneToDock(drones);
        // The flights are read before the wait, so the list holds departures and no arrivals.
        EXPECT_EQ(TakeFlights(), c.sent);
        game.Wait(1.5f);
        EXPECT_EQ(Parked(), c.parked);
        Destroy(stage);
        game.Step(200);
        // Whatever was recorded while the old stage ran and went down is dropped, so that the next
        // case starts with empty lists.
        TakeFlights();
        TakeCodes();
    }
}

TEST_F(DockTest, ParksInColourOrderHoversWhenFullAndLosesOnTheNextFrame) {
    SpawnStage(oneRed);
    std::vector<Ref<Drone>> drones;
    // Colours arrive mixed and Green comes first. The row groups them with Blue before Green, and
    // keeps the order of arrival within a colour.
    for (const auto& [name, color] :
         std::vector<std::pair<std::string, ColorType>>{{"G1", ColorType::Green},
                                                        {"B1", ColorType::Blue},
                                                        {"G2", ColorType::Green},
                                                        {"B2", ColorType::Blue},
                                                        {"B3", ColorType::Blue},
                                                        {"G3", ColorType::Green}}) {
        drones.push_back(Loaded(name, color));
    }
    dock->AddDroneToDock(drones);
    game.Wait(1.5f);
    EXPECT_EQ(Parked(), "B1 B2 B3 G1 G2 G3");
    EXPECT_THAT(TakeFlights(), IsEmpty());

    // All six slots are taken, so this seventh drone gets none. It ends up hovering at height 2.
    const Ref<Drone> late = Loaded("B4", ColorType::Blue, false, Vector3(0, 0.5f, 0));
    const Vector3 parkedAt = drones[0]->GetTransform()->Position();
    dock->AddDroneToDock({late});
    game.Step();
    EXPECT_THAT(TakeFlights(), ElementsAre("Lose"));
    EXPECT_TRUE(dock->IsFullDock());
    game.Wait(1);
    EXPECT_FLOAT_EQ(late->GetTransform()->Position().y, 2);
    // G1 stands right behind the Blue group. It would have had to move if B4 had been squeezed in.
    EXPECT_EQ(drones[0]->GetTransform()->Position(), parkedAt);
    EXPECT_EQ(Parked(), "B1 B2 B3 G1 G2 G3");
    EXPECT_THAT(TakeFlights(), IsEmpty());  // Lost once only.
}

TEST_F(DockTest, HoldsTheLoseRuleWhileAStageChangesOrNoTruckWaits) {
    SpawnStage(oneRed);
    // The argument is a time in seconds during which a full dock does not lose. Seven drones
    // overfill the six slots, yet the loss comes between 0.9 and 1.1 seconds later.
    dock->HandleOnUpdateStage(1);
    for (int i = 0; i < 7; ++i) {
        dock->AddDroneToDock({Loaded(fmt::format("B{}", i), ColorType::Blue)});
    }
    game.Wait(0.9f);
    EXPECT_THAT(TakeFlights(), IsEmpty());
    game.Wait(0.2f);
    EXPECT_THAT(TakeFlights(), ElementsAre("Lose"));

    Destroy(stage);
    game.Step();
    // Without any truck the same overfilled dock does not lose.
    SpawnStage(R"(
                - upperGoalInfos: []
                  lowerGoalInfos: [])");
    for (int i = 0; i < 7; ++i) {
        dock->AddDroneToDock({Loaded(fmt::format("G{}", i), ColorType::Green)});
    }
    game.Wait(1);
    EXPECT_THAT(TakeFlights(), IsEmpty());
}

TEST_F(DockTest, ADepartureLetsTheDronesBehindMoveLeftAndAFullTruckEarnsItsReward) {
    SpawnStage(R"(
                - upperGoalInfos: [{colorType: Green}, {colorType: Red}]
                  lowerGoalInfos: [])");
    EconomyEvents economy;
    // The Red truck stands second in its lane, so Red has to park for now. It takes the slot left
    // of Blue although it arrived later.
    dock->AddDroneToDock({Loaded("B", ColorType::Blue), Loaded("R", ColorType::Red)});
    game.Wait(1.5f);
    EXPECT_EQ(Parked(), "R B - - - -");

    dock->AddDroneToDock(
        {Loaded("G0", ColorType::Green), Loaded("G1", ColorType::Green), Loaded("G2", ColorType::Green)});
    EXPECT_THAT(TakeFlights(), ElementsAre("Fly G0", "Fly G1", "Fly G2"));
    game.Wait(3);
    // Nothing in this scene provides a currency bar, so the reward logs this error, which the test
    // expects and takes.
    EXPECT_TRUE(LogWatch::TakeError("no currency bar"));
    // The Green truck has left; the Red one behind it takes the parked Red drone, and Blue closes the gap.
    EXPECT_THAT(TakeFlights(), ElementsAre("End G0", "End G1", "End G2", "Fly R"));
    // The single entry belongs to the Green truck; the Red one has one box of three and earns
    // nothing yet.
    EXPECT_THAT(economy.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard, 2,
                                                 ResourceLocation::None, "full-truck"}));
    // Blue needs this extra time to move into the first slot.
    game.Wait(1);
    EXPECT_EQ(Parked(), "B - - - - -");
}

TEST_F(DockTest, TheExtraSlotWidensTheRowUpToEight) {
    SpawnStage(oneRed);
    std::vector<std::string> used;
    const Ref<SceneObject> listener = game.Spawn("{name: PowerUps}");
    GameEventHandler::AddActionEvent(
        PowerUpEventCode::OnUsePowerUp,
        GameEventHandler::ParamListener(listener, [&used](const Payload& payload) {
            used.push_back(EnumValue(payload.TryGet<PowerUpType>(0).value()).Name());
        }));
    dock->PowerUp_ExtraSlot();
    game.Wait(0.6f);
    std::vector<float> centres;
    for (const Ref<Transform> slot : dock->Slots()) {
        centres.push_back(slot->LocalPosition().x);
        EXPECT_FLOAT_EQ(slot->LocalScale().x, 1);
    }
    // Seven slots a unit apart are centred on zero, so the first lies at -(7 - 1) / 2 = -3.
    EXPECT_THAT(centres, ElementsAre(-3, -2, -1, 0, 1, 2, 3));
    // Slot names count from zero, so the seventh is "Slot 6".
    EXPECT_EQ(dock->Slots().back()->GetObject()->Name(), "Slot 6");

    dock->PowerUp_ExtraSlot();
    // Six slots and three calls would make nine. The last call adds no slot and reports no use of
    // a power-up.
    dock->PowerUp_ExtraSlot();
    EXPECT_EQ(dock->Slots().size(), 8);
    EXPECT_THAT(used, ElementsAre("EXTRA_SLOT", "EXTRA_SLOT"));
}

TEST_F(DockTest, AStageChangeSendsTheHeldDronesAwayAndKeepsTheSlots) {
    SpawnStage(oneRed);
    dock->PowerUp_ExtraSlot();
    dock->AddDroneToDock({Loaded("B", ColorType::Blue), Loaded("G", ColorType::Green)});
    game.Wait(1.5f);
    // The box is fetched now because the dock forgets its drones as soon as the stage changes.
    const Ref<Box> box = dock->DronesOnDock()[ColorType::Blue].front()->Drone()->HoldingBox();

    dock->HandleOnUpdateStage(0.5f);
    // The lists are empty at once, while the drones still need time to fly off.
    EXPECT_THAT(dock->DronesInWaiting(), IsEmpty());
    EXPECT_THAT(dock->DronesOnDock()[ColorType::Blue], IsEmpty());
    game.Wait(2.1f);
    // Seven entries show that the extra slot survived the stage change.
    EXPECT_EQ(Parked(), "- - - - - - -");
    EXPECT_EQ(box->GetTransform()->Parent()->GetObject()->Name(), "Pool");
    // The name given by Loaded is still there, so the pool hands out a drone that left the dock,
    // not a fresh one.
    EXPECT_EQ(DronePooling::Instance()->Get(DroneType::NORMAL)->Name(), "G");
}

TEST_F(DockTest, NothingOfTheStageOutlivesItMidFlight) {
    SpawnStage(oneRed);
    const std::vector<Ref<Drone>> reds = {Loaded("R0", ColorType::Red), Loaded("R1", ColorType::Red),
                                          Loaded("R2", ColorType::Red)};
    dock->AddDroneToDock(reds);
    const Ref<Drone> blue = Loaded("B", ColorType::Blue);
    dock->AddDroneToDock({blue});
    game.Wait(1.6f);
    dock->HandleOnUpdateStage(1);
    game.Wait(0.2f);
    // R0 and R1 have delivered and rise, free of their trucks, R2 waits out its star, and B flies off.
    EXPECT_THAT(TakeFlights(), ElementsAre("Fly R0", "Fly R1", "Fly R2", "End R0", "End R1"));
    // The drones must stay inside the level after leaving their truck or slot, or destroying the
    // level would miss them.
    ASSERT_TRUE(reds[0]->GetObject()->IsInside(level));
    ASSERT_TRUE(blue->GetObject()->IsInside(level));
    // The result is ignored on purpose: this test does not depend on whether the error has been
    // logged by now.
    std::ignore = LogWatch::TakeError("no currency bar");

    Destroy(level);
    // Three seconds leave time for any remaining flight, star or delayed call to show itself.
    game.Wait(3);
    EXPECT_THAT(TakeFlights(), IsEmpty());
    for (const Ref<Drone> drone : reds) {
        EXPECT_FALSE(drone);
    }
    EXPECT_FALSE(blue);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}
