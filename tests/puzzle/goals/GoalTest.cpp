/*
 * Tests a single truck without a lane controller: which places and looks its set-up chooses, when
 * it reports itself full, how it drives off and how its bubble counts down. SpawnTruck sets a
 * truck up, the setters for arrived and needed boxes drive it, and the game is stepped by fixed
 * times to catch the tweens midway. The helpers turn places into strings of names, so that a
 * failure shows at a glance which place is wrong.
 */
#include "puzzle/goals/Goal.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "puzzle/goals/GoalFixture.h"
#include "puzzle/level/BoxPooling.h"

using namespace Engine;
using namespace Carrowind;
using testing::ElementsAre;

namespace {

using GoalTest = GoalFixture;

/// The names of the places, such as "Glass0 Place2".
std::string Names(const std::vector<Ref<Transform>>& places) {
    std::string names;
    for (const Ref<Transform> place : places) {
        names += (names.empty() ? "" : " ") + place->GetObject()->Name();
    }
    return names;
}

// Looks at the objects themselves and not at the truck's lists, so the two can be checked against
// each other. Place names come before Glass names whatever order the truck switched them on in.
std::string ActivePlaces(Ref<Goal> goal) {
    std::string names;
    for (const std::string_view name : {"Place", "Glass"}) {
        for (int i = 0; i < 3; ++i) {
            if (goal->GetObject()->Find(fmt::format("{}{}", name, i))->IsActive()) {
                names += (names.empty() ? "" : " ") + fmt::format("{}{}", name, i);
            }
        }
    }
    return names;
}

std::string BubbleText(Ref<Goal> goal) {
    return goal->GetObject()->Find("Bubble/Count")->GetComponent<Text>()->GetText();
}

Ref<Material> MaterialOf(Ref<Goal> goal, std::string_view path) {
    return goal->GetObject()->Find(path)->GetComponent<MeshRenderer>()->SharedMaterial();
}

}  // namespace

TEST_F(GoalTest, KeepsTheFirstPlacesForFragileBoxesAndShowsHowManyInTheBubble) {
    // With two fragile boxes needed, Glass0 and Glass1 stand in for Place0 and Place1, and Place2
    // is left for a normal box. The truck has three places in use in every case.
    const struct {
        int fragile;
        std::string active, normal, glass, bubble;
    } cases[] = {
        {0, "Place0 Place1 Place2", "Place0 Place1 Place2", "", ""},
        {2, "Place2 Glass0 Glass1", "Place2", "Glass0 Glass1", "2"},
        {3, "Glass0 Glass1 Glass2", "", "Glass0 Glass1 Glass2", "3"},
    };
    const Ref<GoalSO> blue = (*looks)[ColorType::Blue];
    for (const auto& [fragile, active, normal, glass, bubble] : cases) {
        const Ref<Goal> goal = SpawnTruck(ColorType::Blue, fragile);

        EXPECT_EQ(goal->ColorType(), ColorType::Blue);
        EXPECT_EQ(ActivePlaces(goal), active) << fragile;
        EXPECT_EQ(Names(goal->CurrentAnchorPoints()), normal) << fragile;
        EXPECT_EQ(Names(goal->CurrentFragileAnchorPoints()), glass) << fragile;
        EXPECT_EQ(goal->FragileNeeded_Logic(), fragile);
        EXPECT_EQ(goal->FragileNeeded_Visual(), fragile);
        EXPECT_EQ(goal->GetObject()->Find("Bubble")->IsActive(), fragile > 0) << fragile;
        // Without fragile boxes the text is not compared, since the bubble is hidden and still
        // holds its template text.
        if (fragile > 0) {
            EXPECT_EQ(BubbleText(goal), bubble);
        }
        EXPECT_EQ(MaterialOf(goal, "Body"), blue->GoalMaterial());
        // Every place is marked, used or not, so that a later look of the truck is never half old.
        EXPECT_EQ(MaterialOf(goal, "Place0/Mark"), blue->TruckSlotMaterial());
        EXPECT_EQ(MaterialOf(goal, "Glass2/Mark"), blue->FragileTruckDecal());
        EXPECT_EQ(goal->RequiredBoxLeft(), 3);
    }
}

TEST_F(GoalTest, ReportsItselfFullBeforeItStoresTheThirdBox) {
    const Ref<Goal> goal = SpawnTruck(ColorType::Red, 0);
    const auto dustOfPlace = [&](int index) {
        return goal->GetObject()->Find(fmt::format("Dust{}", index))->GetComponent<ParticleSystem>();
    };

    for (int box = 1; box <= 3; ++box) {
        // Asked before the box is counted: with no box sent the next place is Place0, and the dust
        // effect has the same index.
        EXPECT_EQ(goal->NextAnchorParticle(), dustOfPlace(box - 1));
        EXPECT_EQ(goal->NextAnchorPoint()->GetObject()->Name(), fmt::format("Place{}", box - 1));
        goal->SetBoxArrived_Logic(box);
    }
    // One code for three boxes, and the count read during it is still 2. A listener that needs the
    // full count has to add the box that is on its way.
    EXPECT_THAT(TakeCodes(), ElementsAre("Logic(2)"));
    EXPECT_EQ(goal->BoxArrived_Logic(), 3);
    EXPECT_EQ(goal->RequiredBoxLeft(), 0);

    // The landed boxes are counted apart from the sent ones, so the truck raises its second code
    // only when the third box lands, long after the first.
    goal->SetBoxArrived_Visual(1);
    goal->SetBoxArrived_Visual(2);
    EXPECT_THAT(TakeCodes(), ElementsAre());
    goal->SetBoxArrived_Visual(3);
    EXPECT_THAT(TakeCodes(), ElementsAre("Visual(2)"));
    EXPECT_EQ(goal->BoxArrived_Visual(), 3);
}

TEST_F(GoalTest, PulsesThenDrivesOffAndGivesItsBoxesBackToThePool) {
    const Ref<Goal> goal = SpawnTruck(ColorType::Red, 0);
    goal->SetDestination(12);
    std::vector<Ref<Box>> boxes;
    boxes.reserve(3);
    // The boxes are put in before Fill, because the third landing sets off the pulse and the
    // drive.
    for (int i = 0; i < 3; ++i) {
        boxes.push_back(Load(goal));
    }
    Fill(goal);

    game.Step(7);  // 0.1 s: the top of the pulse
    EXPECT_NEAR(goal->GetTransform()->LocalScale().x, 1.2f, 0.05f);
    EXPECT_NEAR(goal->GetTransform()->Position().x, 0, 1e-4f);

    // About a quarter of a second after the last landing the pulse is over, but the truck has not
    // yet been switched off and its boxes still sit in their places.
    game.Wait(0.15f);
    EXPECT_NEAR(goal->GetTransform()->LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(goal->GetObject()->IsActive());
    EXPECT_EQ(boxes[0]->GetTransform()->Parent()->GetObject()->Name(), "Place0");

    game.Wait(1.1f);
    EXPECT_NEAR(goal->GetTransform()->Position().x, 12, 1e-4f);
    EXPECT_FALSE(goal->GetObject()->IsActive());
    const Ref<Transform> pool = level->Find("Pool")->GetTransform();
    // The parent shows that the boxes were handed back: they hang under the pool's container again
    // and no longer under the truck.
    for (const Ref<Box> box : boxes) {
        EXPECT_EQ(box->GetTransform()->Parent(), pool);
    }
}

TEST_F(GoalTest, TheBubbleCountsFragileBoxesDownAndShrinksAwayAtZero) {
    const Ref<Goal> goal = SpawnTruck(ColorType::Green, 2);
    const Ref<Transform> bubble = goal->GetObject()->Find("Bubble")->GetTransform();

    goal->SetFragileNeeded_Visual(1);
    game.Wait(1);
    EXPECT_EQ(BubbleText(goal), "1");
    EXPECT_NEAR(bubble->LocalScale().x, 1, 1e-4f);

    goal->SetFragileNeeded_Visual(0);
    // The text changes at once but the shrinking waits: the scale is still 1 after 0.12 s and has
    // reached 0 by 0.72 s.
    EXPECT_EQ(BubbleText(goal), "0");
    game.Wait(0.12f);
    EXPECT_NEAR(bubble->LocalScale().x, 1, 1e-4f);
    game.Wait(0.6f);
    EXPECT_NEAR(bubble->LocalScale().x, 0, 1e-4f);
}

TEST_F(GoalTest, SettingTheFragileCountItHasLeavesTheBubbleAlone) {
    const Ref<Goal> goal = SpawnTruck(ColorType::Green, 0);
    const Ref<Transform> bubble = goal->GetObject()->Find("Bubble")->GetTransform();

    goal->SetFragileNeeded_Visual(0);

    // The raw template text shows that the setter returned before writing anything. Had it
    // written, the text would read "0".
    EXPECT_EQ(BubbleText(goal), "{value}");
    EXPECT_FALSE(Tweens::IsTweening(bubble));
}
