#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "competition/trophyroad/TrophyRoadArenaSectionUI.h"
#include "competition/trophyroad/TrophyRoadRewardUI.h"
#include "competition/trophyroad/TrophyRoadUI.h"
#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "journeys/support/PackOpening.h"
#include "journeys/support/Steps.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "playtest/Driver.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencySO.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Playtest;
using VantorGames::PvP::TrophyRoad::TrophyRoadArenaSectionUI;
using VantorGames::PvP::TrophyRoad::TrophyRoadRewardUI;
using VantorGames::PvP::TrophyRoad::TrophyRoadUI;

namespace {

/// The road's rows are 300 units apart, from the arena's own row at 300: the Yard's first reward is at 600
/// (20 medals), its second at 900 (40 medals).
constexpr float yardRowAt20Medals = 600;
constexpr float yardHalfwayTo20Medals = 450;
constexpr int triesAtALevel = 6;

/// The trophy road in the real game, met as a player meets it: medals won in levels, the road's button on the
/// home screen's main page, the road over the home screen, and its rewards claimed through the pack opening.
class TrophyRoadJourneyTest : public testing::Test {
protected:
    /// Plays the level in play until it is won, starting over after a loss, and goes on to the next one.
    void WinLevel() {
        for (int attempt = 0; attempt < triesAtALevel; ++attempt) {
            ASSERT_TRUE(WaitForPlay(driver));
            BotPlayer(driver, BotKind::Careful, static_cast<std::uint64_t>(attempt + 1)).FinishLevel();
            driver.Wait(3);
            const std::string phase = SeeLevel().phase;
            if (phase == "won") {
                driver.Tap("NextButton");
                ASSERT_TRUE(WaitForPlay(driver));
                return;
            }
            driver.Tap(phase == "lost" ? "RetryButton" : "RestartButton");
        }
        FAIL() << "the careful bot won no level in " << triesAtALevel << " tries";
    }

    void OpenHome() {
        driver.Tap("HomeButton");
        driver.Wait(1);
    }

    void BackToPlay() {
        driver.Tap("PlayButton");
        driver.Wait(1);
    }

    void OpenRoad() {
        driver.Tap("TrophyRoadButton");
        driver.Wait(0.1);
    }

    void CloseRoad() {
        driver.Tap("TrophyRoadScreen/TopBar/CloseButton");
        driver.Wait(0.5);
    }

    static bool IsShown(std::string_view ending) { return FindOnScreen(ending).has_value(); }

    static bool IsRoadShown() { return IsShown("TrophyRoadScreen/TopBar/CloseButton"); }

    /// The first text whose path ends so, without the spaces that a picture in it leaves; empty when none
    /// shows.
    static std::string TextOf(std::string_view ending) {
        for (const UiElement& element : ListUi()) {
            if (element.path.ends_with(ending)) {
                const auto first = element.text.find_first_not_of(' ');
                return first == std::string::npos ? "" : element.text.substr(first);
            }
        }
        return {};
    }

    /// The rewards on the road that a tap would claim now.
    static std::vector<UiElement> ClaimableRewards() {
        std::vector<UiElement> rewards;
        for (const UiElement& element : ListUi()) {
            if (element.path.ends_with("/Reward") && element.isInteractable && !element.isCovered) {
                rewards.push_back(element);
            }
        }
        return rewards;
    }

    /// The rewards on the road that show their tick.
    static int ClaimedRewardsShown() {
        int count = 0;
        for (const Ref<TrophyRoadRewardUI> reward : FindAllOfType<TrophyRoadRewardUI>()) {
            count += reward->GetObject()->Find("Left/Check")->IsActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }

    /// The road's sections, lowest arena first.
    static std::vector<Ref<TrophyRoadArenaSectionUI>> Sections() {
        return FindOfType<TrophyRoadUI>()
            ->GetObject()
            ->Find("Viewport/Content")
            ->GetComponentsInChildren<TrophyRoadArenaSectionUI>();
    }

    /// How high a fill of the section stands, in the road's units.
    static float FillOf(int section, std::string_view fill) {
        return Sections()[static_cast<size_t>(section)]
            ->GetObject()
            ->Find(fill)
            ->GetRectTransform()
            ->Size()
            .y;
    }

    static bool IsDark(int section) {
        return Sections()[static_cast<size_t>(section)]
            ->GetObject()
            ->Find("Dark")
            ->GetComponent<Image>()
            ->IsEnabled();
    }

    /// How far a fill of the road's button on the main page is drawn, from 0 to 1.
    static float ButtonFill(std::string_view fill) {
        const std::string ending = "TrophyRoadButton/Face/Bar/" + std::string(fill);
        for (const Ref<Image> image : FindAllOfType<Image>()) {
            if (image->GetObject()->Path().ends_with(ending)) {
                return image->FillAmount();
            }
        }
        return -1;
    }

    static float Balance(const std::string& currency) {
        return Content::Load<CurrencySO>("currencies/" + currency)->GetValue();
    }

    /// With CARROWIND_SCREENSHOTS set, keeps a picture of the moment there.
    void Keep(const std::string& moment) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/TrophyRoad-{}.png", folder, moment), driver.Screenshot());
        }
    }

    TempFolder data;
    Driver driver{{.dataFolder = data.Path()}};
};

}  // namespace

TEST_F(TrophyRoadJourneyTest, MedalsWonInLevelsFillTheRoadAndItsFirstRewardIsClaimedOnceForGood) {
    GoToLevel(driver, 4);
    WinLevel();
    OpenHome();
    EXPECT_EQ(TextOf("TrophyRoadButton/Face/Bar/Label"), "10");
    EXPECT_FALSE(IsShown("TrophyRoadButton/Badge")) << "nothing to claim after one win";
    EXPECT_FLOAT_EQ(ButtonFill("Current"), 0.1f) << "10 of the 100 medals that open the Depot";

    // The first opening shows the medals as they are.
    OpenRoad();
    driver.Wait(2);
    EXPECT_FLOAT_EQ(FillOf(0, "Road/CurrentFill"), yardHalfwayTo20Medals);
    EXPECT_TRUE(ClaimableRewards().empty());
    CloseRoad();
    BackToPlay();

    WinLevel();
    OpenHome();
    EXPECT_EQ(TextOf("TrophyRoadButton/Face/Bar/Label"), "20");
    EXPECT_EQ(TextOf("TrophyRoadButton/Badge/Label"), "1");
    Keep("1-Button");

    // The next opening climbs from the medals of the last one, and the reward that it passes opens up.
    OpenRoad();
    std::vector<float> highest;
    std::vector<float> current;
    for (int look = 0; look < 16; ++look) {
        highest.push_back(FillOf(0, "Road/HighestFill"));
        current.push_back(FillOf(0, "Road/CurrentFill"));
        driver.Wait(0.25);
    }
    Keep("2-Filled");
    EXPECT_FLOAT_EQ(current.front(), yardHalfwayTo20Medals);
    EXPECT_GT(highest[2], yardHalfwayTo20Medals) << "the most medals ever held climb first";
    EXPECT_FLOAT_EQ(current[2], yardHalfwayTo20Medals);
    EXPECT_TRUE(std::ranges::is_sorted(highest) && std::ranges::is_sorted(current)) << "the fills only climb";
    EXPECT_FLOAT_EQ(highest.back(), yardRowAt20Medals);
    EXPECT_FLOAT_EQ(current.back(), yardRowAt20Medals);
    ASSERT_EQ(ClaimableRewards().size(), 1u);

    // The claim hands the reward to the pack opening, and the road comes back when it is done.
    const float coins = Balance("coins");
    const float gems = Balance("gems");
    driver.Tap(driver.area.ToWindow(ClaimableRewards().front().rect.Center()));
    driver.Wait(0.5);
    EXPECT_FALSE(IsRoadShown()) << "the road steps aside for the pack opening";
    EXPECT_TRUE(TapThroughPackOpening(driver));
    driver.Wait(2);
    EXPECT_TRUE(IsRoadShown());
    EXPECT_EQ(Balance("coins"), coins + 100);
    EXPECT_EQ(Balance("gems"), gems + 5);
    EXPECT_TRUE(ClaimableRewards().empty());
    EXPECT_EQ(ClaimedRewardsShown(), 1);
    Keep("3-Claimed");
    CloseRoad();
    EXPECT_FALSE(IsShown("TrophyRoadButton/Badge"));

    // The claim is kept, and pays nothing again.
    driver.Relaunch();
    ASSERT_TRUE(WaitForPlay(driver));
    OpenHome();
    EXPECT_FALSE(IsShown("TrophyRoadButton/Badge"));
    OpenRoad();
    driver.Wait(2);
    EXPECT_EQ(ClaimedRewardsShown(), 1);
    EXPECT_TRUE(ClaimableRewards().empty());
    EXPECT_EQ(Balance("coins"), coins + 100);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(TrophyRoadJourneyTest, ReachingTheNextArenasMedalsOpensItOnTheRoadAndThePlayerPlaysThere) {
    RunSteps(driver, "pref float Medals 95");
    GoToLevel(driver, 4);
    ASSERT_TRUE(WaitForPlay(driver));
    OpenHome();
    OpenRoad();
    driver.Wait(2);
    EXPECT_TRUE(IsDark(1)) << "the Depot opens at 100 medals";
    CloseRoad();
    BackToPlay();

    WinLevel();
    OpenHome();
    EXPECT_EQ(Content::Load<PvPArenaVariable>("arenas/chosen")->GetValue(),
              Content::Load<PvPArenaSO>("arenas/depot").Share());
    OpenRoad();
    EXPECT_TRUE(IsDark(1)) << "the Depot lights up as the fill reaches it";
    driver.Wait(6);
    EXPECT_FALSE(IsDark(1));
    EXPECT_TRUE(IsDark(2));
    Keep("4-Depot");
    CloseRoad();
    BackToPlay();

    // A win in the Depot earns its 15 medals.
    WinLevel();
    EXPECT_EQ(SeeLevel().medals, 120);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
