/*
 * Checks the record that flies a loaded drone either to a waiting slot or to a truck. A slot is
 * set first and then flown to; a flight to a truck names its place in the dispatch, which sets its
 * delay. Sending a drone changes the truck's logic counts at once, while the visual counts and the
 * end of the flight follow as the box lands, so the tests check the two at different times.
 * Expected times are compared within a frame and a half, because game time advances in whole
 * frames.
 */
#include "puzzle/drones/DroneOnSlot.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "puzzle/goals/DockFixture.h"
#include "puzzle/level/FXPooling.h"
#include "shell/economy/EconomyEvents.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DroneOnSlotTest : public DockFixture {
protected:
    // Records are shared pointers. A test may drop its own one right after starting a flight, and
    // the flight still runs to its end.
    std::shared_ptr<DroneOnSlot> Record(Ref<Drone> drone) {
        return std::make_shared<DroneOnSlot>(drone, level);
    }

    /// Steps for two seconds, and returns the game time after which the transform stood still at `target`.
    float TimeToSettle(Ref<Transform> transform, Vector3 target) {
        // Keeps the last frame in which the transform was away from the target, so merely passing
        // through it does not count as settling. One that is there from the first step on gives 0,
        // and one that never arrives gives the full 120 frames.
        int away = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            game.Step();
            if (glm::distance(transform->Position(), target) > 1e-4f) {
                away = frame;
            }
        }
        return static_cast<float>(away) * PuzzleGame::frameSeconds;
    }

    /// Steps until the drone is a child of a truck place, and returns the game time that took.
    float TimeToLeave(Ref<Drone> drone, Ref<Goal> truck) {
        // The parent is looked at before each step, so a drone that has already left gives 0.
        // After 300 frames without success the result is -1, which no expected time can match.
        for (int frame = 0; frame < 300; ++frame) {
            const Ref<Transform> parent = drone->GetTransform()->Parent();
            if (parent && parent->Parent() == truck->GetTransform()) {
                return static_cast<float>(frame) * PuzzleGame::frameSeconds;
            }
            game.Step();
        }
        return -1;
    }
};

constexpr float frame = PuzzleGame::frameSeconds;

}  // namespace

TEST_F(DroneOnSlotTest, ParksOneAboveItsSlotAfterARiseAGlideAndASettle) {
    struct Case {
        Vector3 from;
        float seconds;
    };
    // The slot stands at the origin. A rise is shorter from nearer its height, a glide longer up to 4 units.
    const std::vector<Case> cases = {
        {{0, -2, 0}, 0.4f},
        {{0, -1, 0}, 0.2f + 0.4f},
        {{2, -2, 0}, 0.2857143f + 0.4f},
        {{0, 3, 6}, 0.5714286f + 0.4f},
        {{4, -2, 0}, 0.5714286f + 0.4f},
    };
    const Ref<Transform> slot = game.Spawn("{name: Slot}")->GetTransform();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Ref<Drone> drone = Loaded(fmt::format("D{}", i), ColorType::Red, false, cases[i].from);
        const auto record = Record(drone);
        record->SetSlot(slot);
        record->FlyToSlot();
        // The drone becomes the slot's child at the start of the flight, before it has moved.
        EXPECT_EQ(drone->GetTransform()->Parent(), slot);
        EXPECT_NEAR(TimeToSettle(drone->GetTransform(), Vector3(0, 1, 0)), cases[i].seconds, 1.5f * frame);
        EXPECT_EQ(drone->FanRotationSpeed(), 0);
        Destroy(drone->GetObject());
    }
}

TEST_F(DroneOnSlotTest, ANewSlotFlightStartsFromWhereTheDroneIs) {
    const Ref<Transform> first = game.Spawn("{name: First}")->GetTransform();
    const Ref<Transform> second = game.Spawn("{name: Second, position: [3, 0, 0]}")->GetTransform();
    const Ref<Drone> drone = Loaded("D", ColorType::Red, false, Vector3(0, -2, 0));
    const auto record = Record(drone);
    record->SetSlot(first);
    record->FlyToSlot();
    // The first flight takes 0.4 s, so the second one begins in the middle of it. If the first
    // went on as well, the drone would not come to rest over the second slot.
    game.Wait(0.2f);
    record->SetSlot(second);
    record->FlyToSlot();
    game.Wait(2);
    EXPECT_EQ(drone->GetTransform()->Parent(), second);
    EXPECT_NEAR(glm::distance(drone->GetTransform()->Position(), Vector3(3, 1, 0)), 0, 1e-4f);
}

TEST_F(DroneOnSlotTest, TheDronesOfOneDispatchLeaveAPartAndTheThirdEarnsTheStarAndCoins) {
    EconomyEvents economy;
    const Ref<Goal> truck = SpawnTruck(ColorType::Red, 0);
    std::vector<Ref<Drone>> drones;
    std::vector<std::shared_ptr<DroneOnSlot>> records;
    for (int i = 0; i < 3; ++i) {
        drones.push_back(Loaded(fmt::format("D{}", i), ColorType::Red, false, Vector3(i, 2, -4)));
        records.push_back(Record(drones.back()));
    }
    for (int i = 0; i < 3; ++i) {
        records[static_cast<size_t>(i)]->FlyToGoal(truck, i);
    }
    EXPECT_THAT(TakeFlights(), ElementsAre("Fly D0", "Fly D1", "Fly D2"));
    // All three boxes count as arrived in the logic as soon as they are sent, before any drone has
    // left.
    EXPECT_EQ(truck->BoxArrived_Logic(), 3);
    EXPECT_TRUE(records[0]->HasGoal());

    // Already at the height of 2, they rise for no time (the first leaves within the next two frames), and
    // set off 0.15 apart.
    EXPECT_LE(TimeToLeave(drones[0], truck), 2 * frame);
    // Each measurement starts when the drone before has left, so the third is expected after
    // another 0.15 s and not after 0.3 s.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_NEAR(TimeToLeave(drones[i], truck), 0.15f, 1.5f * frame) << i;
    }
    // A glide and a drop after the third one left, each box lies in its place.
    game.Wait(0.5714286f + 0.5f + 0.05f);
    EXPECT_EQ(truck->BoxArrived_Visual(), 3);
    // The third box has landed too, but its flight is not over yet: it ends later, together with
    // the star's animation.
    EXPECT_THAT(TakeFlights(), ElementsAre("End D0", "End D1"));
    for (int i = 0; i < 3; ++i) {
        const Ref<Transform> box = drones[static_cast<size_t>(i)]->HoldingBox()->GetTransform();
        // The places are given out in the order of sending, so drone 2 has filled Place2.
        EXPECT_EQ(box->Parent(), truck->GetObject()->Find(fmt::format("Place{}", i))->GetTransform());
        EXPECT_NEAR(glm::length(box->LocalPosition()), 0, 1e-4f);
    }
    Ref<ParticleSystem> star;  // The one taken stands at the truck's effect anchor.
    for (const Ref<ParticleSystem> effect :
         level->Find("Pools/Effects")->GetComponentsInChildren<ParticleSystem>()) {
        if (effect->GetTransform()->Position().y > 1) {
            star = effect;
        }
    }
    ASSERT_TRUE(star);
    // This level has no currency bar to fly the coins to. The error is expected and has to be
    // taken from the log, and the coins are granted all the same.
    EXPECT_TRUE(LogWatch::TakeError("no currency bar"));
    ASSERT_EQ(economy.entries.size(), 1);
    EXPECT_EQ(economy.entries[0].itemId, "full-truck");
    EXPECT_EQ(economy.entries[0].amount, 2);

    game.Wait(0.4f);
    // The star has risen two units above the truck's effect anchor by now.
    EXPECT_NEAR(star->GetTransform()->Position().y, truck->EffectAnchor().y + 2, 1e-4f);
    game.Wait(0.7f);
    EXPECT_THAT(TakeFlights(), ElementsAre("End D2"));
    // The star has gone back to the pool once the flight is over, since the pool now hands out the
    // same one.
    EXPECT_EQ(FXPooling::Instance()->Get(FXPooling::FX::STAR_EXPLOSION), star);
}

TEST_F(DroneOnSlotTest, AFragileBoxTakesAFragilePlaceOnlyWhileOneIsUnclaimed) {
    struct Case {
        int fragileNeeded;
        bool fragile;
        std::string place;
        int fragileLogic;   ///< Once sent.
        int fragileVisual;  ///< Once landed.
    };
    // A fragile box uses up the one fragile place. With none needed, it goes to the first ordinary
    // place. A plain box leaves the fragile need at 1 and takes Place1, not Place0, while that
    // place is open.
    const std::vector<Case> cases = {
        {1, true, "Glass0", 0, 0},
        {0, true, "Place0", 0, 0},
        {1, false, "Place1", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const Ref<Goal> truck = SpawnTruck(ColorType::Red, c.fragileNeeded);
        const Ref<Drone> drone = Loaded("D", ColorType::Red, c.fragile, Vector3(0, 2, -4));
        const Ref<Box> box = drone->HoldingBox();
        Record(drone)->FlyToGoal(truck, 0);
        EXPECT_EQ(truck->FragileNeeded_Logic(), c.fragileLogic);
        // Long enough for the longest glide of 0.571 s and the drop of 0.5 s.
        game.Wait(1.2f);
        EXPECT_EQ(box->GetTransform()->Parent(), truck->GetObject()->Find(c.place)->GetTransform());
        EXPECT_EQ(truck->FragileNeeded_Visual(), c.fragileVisual);
        // Empties the list of flights, so that none is carried over to the next case.
        TakeFlights();
    }
}

TEST_F(DroneOnSlotTest, AFlightWithoutASlotOrATruckMovesNothing) {
    const Ref<Drone> drone = Loaded("D", ColorType::Red, false, Vector3(0, -2, 0));
    const auto record = Record(drone);
    record->FlyToSlot();
    EXPECT_TRUE(LogWatch::TakeError("Slot is null"));
    record->FlyToGoal(nullptr, 0);
    EXPECT_TRUE(LogWatch::TakeError("goal is null"));
    EXPECT_FALSE(record->HasGoal());
    // A second of game time shows that neither refused call left a movement running.
    game.Wait(1);
    EXPECT_EQ(drone->GetTransform()->Position(), Vector3(0, -2, 0));
    EXPECT_THAT(TakeFlights(), IsEmpty());

    // Once committed to a truck, a drone is never parked again.
    record->FlyToGoal(SpawnTruck(ColorType::Red, 0), 0);
    // A slot can still be set on the record, but the flight to it must do nothing, so the drone
    // does not become that slot's child.
    record->SetSlot(game.Spawn("{name: Slot, position: [5, 0, 0]}")->GetTransform());
    record->FlyToSlot();
    game.Wait(0.5f);
    EXPECT_NE(drone->GetTransform()->Parent(), record->Slot());
}
