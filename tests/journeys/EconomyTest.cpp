/*
 * Drives the currency manager in a fixture scene and compares its stored values with what the
 * currency bars show. A grant can be plain or animated; an animated one changes the stored value
 * at once, while the bar catches up over the following frames. The tests therefore read the value
 * from the manager and the text from the screen separately, stepping the driver in between.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/PictureFiles.h"
#include "journeys/support/Program.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The game's currency bars over a reward panel, with the game's own managers.
class EconomyTest : public testing::Test {
protected:
    /// What the bars read, coins first.
    static std::vector<std::string> Bars() {
        // Picks the bars' labels out of the whole visible UI by path; their order is that of the
        // UI list.
        std::vector<std::string> shown;
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.path.ends_with("Label") && element.path.find("CurrencyBars") != std::string::npos) {
                shown.push_back(element.text);
            }
        }
        return shown;
    }

    static Ref<CurrencyManager> Manager() { return CurrencyManager::Instance(); }

    Playtest::Driver driver{{.contentOverlay = fixtureContent, .firstScene = "rewards"}};
};

}  // namespace

TEST_F(EconomyTest, APlayerStartsWithALittleAndKeepsWhatTheyHaveAcrossARelaunch) {
    driver.Step();
    EXPECT_THAT(Bars(), ElementsAre("100", "5", "0"));

    Manager()->Acquire(CurrencyType::Standard, 1250, ResourceLocation::FreeMoney, "");
    EXPECT_TRUE(Manager()->Spend(CurrencyType::Premium, 3, ResourceLocation::Upgrade, "hat"));
    Manager()->AcquireWithAnimation(CurrencyType::Medal, 40, ResourceLocation::TrophyRoad, "", {270, 480, 0});
    driver.Step();
    // Only one frame has passed since the animated grant, so the medals must be kept without
    // waiting for their icons.
    driver.Relaunch();
    driver.Step();

    // 100 + 1,250 = 1,350 coins, 5 - 3 = 2 and 0 + 40 = 40.
    EXPECT_THAT(Bars(), ElementsAre("1,350", "2", "40"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(EconomyTest, AnAnimatedGrantCountsTheBarUpIconByIcon) {
    driver.Step();
    const auto chest = Playtest::FindOnScreen("Reward/Chest").value();
    Manager()->AcquireWithAnimation(CurrencyType::Standard, 20, ResourceLocation::None, "level-win",
                                    {chest.x, chest.y, 0});
    // The full amount is owned before a single frame of the animation has run.
    EXPECT_EQ(Manager()->GetCurrencySO(CurrencyType::Standard)->GetValue(), 120);

    std::vector<std::string> counted{Bars().at(0)};
    for (int frame = 0; frame < 180; ++frame) {
        driver.Step();
        // Only changes are recorded, so the list holds the first reading and then one entry for
        // each new text.
        if (Bars().at(0) != counted.back()) {
            counted.push_back(Bars().at(0));
        }
        // When a folder is given, every 15th frame is kept, which makes 12 pictures.
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS"); folder && frame % 15 == 0) {
            PictureFiles::WritePng(fmt::format("{}/EconomyTest.GrantInFlight-{}.png", folder, frame),
                                   driver.Screenshot());
        }
    }

    const int icons = Manager()->GetEmitterConfigSO()->GetIconAmount(CurrencyType::Standard, 20);
    EXPECT_EQ(counted.front(), "100");
    EXPECT_EQ(counted.back(), "120");
    EXPECT_GE(counted.size(), 4u);
    // An icon's arrival changes the text once at most, and the starting text adds one.
    EXPECT_LE(counted.size(), static_cast<size_t>(icons) + 1);
    // Reading with stoi works because the amounts stay below 1,000; it would stop at the comma in
    // "1,350".
    EXPECT_TRUE(std::ranges::is_sorted(counted, {}, [](const std::string& text) { return std::stoi(text); }));
    // Once the icons have landed, nothing of the grant may remain hidden from the bar.
    EXPECT_EQ(Manager()->GetCurrencySO(CurrencyType::Standard)->HiddenValue(), 0);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
