/*
 * Checks the button that opens the trophy road: its medal text, its two progress fills and the
 * badge that counts rewards waiting to be claimed. The button fills its view shortly after it
 * starts and again when the event for the closed road is raised, so changes in between do not show
 * yet. Each test therefore sets up medals and milestones first, spawns the button, and raises the
 * event after every later change.
 */
#include "competition/trophyroad/OpenTrophyRoadButton.h"

#include <gtest/gtest.h>

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadFixture.h"
#include "core/events/GameEventHandler.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;
using VantorGames::PvP::TrophyRoad::OpenTrophyRoadButton;

namespace {

class OpenTrophyRoadButtonTest : public TrophyRoadFixture {
protected:
    /// Started, with its first view shown.
    Ref<OpenTrophyRoadButton> SpawnButton() {
        // The paths in the component are relative to the button, so the children's names must
        // match them. The count sits inside the badge, which is shown and hidden as a whole.
        const auto button = game.Spawn<OpenTrophyRoadButton>(R"(
            name: Button
            rect: {}
            components:
              - OpenTrophyRoadButton:
                  currentMedalsText: Medals
                  currentProgressImage: Current
                  highestAchievedProgressImage: Highest
                  trophyRoadSO: road-test/road
                  claimableCountText: Badge/Count
            children:
              - {name: Medals, rect: {}, components: [Text: {text: "{value}"}]}
              - {name: Current, rect: {}, components: [Image]}
              - {name: Highest, rect: {}, components: [Image]}
              - {name: Badge, rect: {}, children: [{name: Count, rect: {}, components: [Text]}]}
        )");
        // Gives the button time to start and fill its view before a test reads it.
        game.Wait(0.15f);
        return button;
    }

    // Raises the event by itself; no road screen is opened or closed.
    static void CloseRoad() {
        Quenloft::Events::GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
    }

    static std::string Text(Ref<OpenTrophyRoadButton> button, std::string_view path) {
        return button->GetObject()->Find(path)->GetComponent<TextGraphic>()->GetText();
    }
    static bool IsBadgeShown(Ref<OpenTrophyRoadButton> button) {
        return button->GetObject()->Find("Badge")->IsActive();
    }
};

}  // namespace

TEST_F(OpenTrophyRoadButtonTest, TheBadgeCountsTheRewardsWaitingEachTimeTheRoadCloses) {
    SpawnCardFactory();
    const auto road = LoadedRoad();
    SetMedals(90);
    // Unlocking comes before the spawn, so that the first view already finds the two rewards.
    road->TryUnlockMilestones(false);
    const auto button = SpawnButton();
    EXPECT_TRUE(IsBadgeShown(button));
    EXPECT_EQ(Text(button, "Badge/Count"), "2");

    MilestoneAt(0)->TryClaim();
    MilestoneAt(2)->TryClaim();
    // Both rewards are claimed by now, but the badge stays until the road closes.
    EXPECT_TRUE(IsBadgeShown(button));
    CloseRoad();
    // With nothing left to claim the badge is hidden, not shown with a 0.
    EXPECT_FALSE(IsBadgeShown(button));

    SetMedals(160);
    road->TryUnlockMilestones(false);
    CloseRoad();
    EXPECT_TRUE(IsBadgeShown(button));
    // The claimed rewards stay out of the count, so the higher medals add just the one newly
    // unlocked.
    EXPECT_EQ(Text(button, "Badge/Count"), "1");
}

TEST_F(OpenTrophyRoadButtonTest, ShowsTheMedalsRoundedAndTheProgressThroughTheHighestArena) {
    LoadedRoad();
    // The order matters: 150 sets the highest number achieved, and the drop to 50 lowers only the
    // current one. That is why the fills differ, a half against a full one.
    SetMedals(150);
    SetMedals(50);
    const auto button = SpawnButton();
    EXPECT_EQ(Text(button, "Medals"), "50");
    EXPECT_FLOAT_EQ(button->GetObject()->Find("Current")->GetComponent<Image>()->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(button->GetObject()->Find("Highest")->GetComponent<Image>()->FillAmount(), 1);

    const struct {
        float medals;
        const char* text;
    } cases[] = {{12500, "12.5K"}, {9999, "9,999"}};
    for (const auto& [medals, text] : cases) {
        SetMedals(medals);
        CloseRoad();
        EXPECT_EQ(Text(button, "Medals"), text) << medals;
    }
}
