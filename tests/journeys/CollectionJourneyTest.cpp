#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "journeys/support/Steps.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSOHelper.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;

namespace {

/// The real game, whose player opens the home screen's collection with a few things already in hand: two
/// cards of Pip, who is in use, 700 coins, and Dot, just unlocked from a pack with one card.
class CollectionJourneyTest : public testing::Test {
protected:
    CollectionJourneyTest() {
        RunSteps(driver, R"(
            pref float Coins 700
            pref int CardItemModule_crew-pip 2
            pref int UnlockableItemModule_crew-dot 1
            pref int CardItemModule_crew-dot 1
            pref int NewItemModule_crew-dot 1
            wait 3
        )");
        driver.Tap("HomeButton");
        driver.Wait(1);
        driver.Tap("CharacterTab");
        driver.Wait(1);
    }

    /// What the visible text at the end of that path reads; empty when none shows.
    static std::string Reads(const std::string& path) {
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.path.ends_with(path)) {
                return element.text;
            }
        }
        return "";
    }
    static bool Shows(const std::string& path) { return Playtest::FindOnScreen(path).has_value(); }

    static std::shared_ptr<ItemSO> Crew(const std::string& name) {
        return Content::Load<ItemSO>("crew/" + name).Share();
    }

    /// Keeps a picture of the state, where the screenshots are asked for.
    void Picture(const std::string& state) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/CollectionJourney-{}.png", folder, state),
                                   driver.Screenshot());
        }
    }

    Playtest::Driver driver;
};

}  // namespace

TEST_F(CollectionJourneyTest, APlayerUpgradesUnlocksByCoinsAndByAdsFindsAPackFindAndUsesIt) {
    Picture("opened");
    // Pip, in use, is chosen first, and has the two cards that level 2 asks for.
    EXPECT_EQ(Reads("Detail/Name"), "Pip");
    EXPECT_EQ(Reads("Detail/Cards/Label"), "2/2");
    EXPECT_TRUE(Shows("Detail/Actions/InUse"));
    driver.Tap("Detail/Actions/Upgrade");
    driver.Wait(0.5);
    Picture("upgraded");
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*Crew("pip")), 2);
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Crew("pip")), 0);
    EXPECT_EQ(Reads("Detail/Level/Label"), "Lv.2");
    EXPECT_EQ(Reads("Pip/Bar/Label"), "0/4");

    // Gus costs 600 coins, which the player has.
    driver.Tap("Content/Gus");
    driver.Wait(0.5);
    EXPECT_EQ(Reads("Gus/Lock/Needs"), "600");
    EXPECT_FALSE(Shows("Detail/Actions/Missing"));
    Picture("gus");
    driver.Tap("Detail/Actions/Unlock");
    driver.Wait(0.5);
    Picture("gus-unlocked");
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Crew("gus")));
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->GetValue(), 100);
    EXPECT_FALSE(Shows("Gus/Lock"));
    EXPECT_TRUE(Shows("Detail/Actions/Use"));

    // Doc Rivet's 60 gems are out of reach, and the panel says how far.
    driver.Tap("Content/Doc Rivet");
    driver.Wait(0.5);
    Picture("doc-rivet");
    EXPECT_EQ(Reads("Detail/Actions/Missing"), "55 more needed");
    driver.Tap("Detail/Actions/Unlock");
    EXPECT_FALSE(ItemSOHelper::IsUnlocked(*Crew("doc-rivet")));

    // Tilly asks for three ads, each counted as it is watched.
    driver.Tap("Content/Tilly");
    driver.Wait(0.5);
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_EQ(Reads("Detail/Actions/Watch"), fmt::format("Watch {}/3", watched));
        driver.Tap("Detail/Actions/Watch");
        driver.Wait(0.5);
        if (watched == 0) {
            Picture("ad");
        }
        driver.Tap("Rewarded/Success");
        driver.Wait(1);
    }
    Picture("tilly-unlocked");
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Crew("tilly")));
    EXPECT_FALSE(Shows("Tilly/Lock"));

    // Dot came out of a pack: owned and new until the player looks, then put in use.
    EXPECT_TRUE(Shows("Dot/New"));
    EXPECT_FALSE(Shows("Dot/Lock"));
    driver.Tap("Content/Dot");
    driver.Wait(0.5);
    EXPECT_FALSE(Shows("Dot/New"));
    EXPECT_FALSE(ItemSOHelper::IsNew(*Crew("dot")));
    driver.Tap("Detail/Actions/Use");
    driver.Wait(0.5);
    Picture("dot-in-use");
    const auto crew = Content::Load<ItemManagerSO<>>("crew/manager");
    EXPECT_EQ(crew->CurrentItemInUse(), Crew("dot"));
    EXPECT_TRUE(Shows("Dot/InUse"));
    EXPECT_FALSE(Shows("Pip/InUse"));
    EXPECT_TRUE(Shows("Detail/Actions/InUse"));

    // The gear has a list of its own, one tab away.
    driver.Tap("ClawsTab");
    driver.Wait(0.5);
    Picture("claws");
    EXPECT_EQ(Reads("Detail/Name"), "Grabber");
    EXPECT_TRUE(Shows("Content/Magnet"));
    EXPECT_FALSE(Shows("Content/Dot"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}
