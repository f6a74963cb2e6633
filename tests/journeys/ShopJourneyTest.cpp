#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "journeys/support/PackOpening.h"
#include "meta/gacha/GachaPack.h"
#include "meta/shop/ShopProductSO.h"
#include "meta/unpack/UnpackEventCode.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Packs = std::vector<std::shared_ptr<GachaSystem::Core::GachaPack>>;

constexpr const char* powerUps[] = {"refresh", "extra-slot", "pick-up", "dynamite"};

/// A player in the home screen's shop, from the level, by the pointer alone.
class ShopJourneyTest : public testing::Test {
protected:
    ShopJourneyTest() {
        driver.Step();
        Currency("coins")->SetValue(450);
        Currency("gems")->SetValue(40);
        for (const char* powerUp : powerUps) {
            Counter(std::string("powerups/counts/") + powerUp)->SetValue(0);
        }
        driver.Relaunch();
        driver.Wait(3);
        HearPackOpenings();
    }

    static Ref<CurrencySO> Currency(const std::string& name) {
        return Content::Load<CurrencySO>("currencies/" + name);
    }

    static Ref<PPrefIntVariable> Counter(const std::string& name) {
        return Content::Load<PPrefIntVariable>(name);
    }

    /// Each power-up's stored count, in the order of `powerUps`.
    static std::vector<int> PowerUpCounts() {
        std::vector<int> counts;
        for (const char* powerUp : powerUps) {
            counts.push_back(Counter(std::string("powerups/counts/") + powerUp)->GetValue());
        }
        return counts;
    }

    static std::vector<int> BoosterCounts() {
        return {Counter("boosters/attack")->GetValue(), Counter("boosters/health")->GetValue()};
    }

    /// The packs that the shop sends to the pack opening.
    void HearPackOpenings() {
        GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackStart, Listener<const Payload&>::Unowned([this](const Payload& payload) {
                for (const auto& pack : payload.TryGet<Packs>(1).value_or(Packs{})) {
                    opened.push_back(pack->Guid());
                }
            }));
    }

    /// What the control or text whose path ends so reads.
    static std::string Reads(std::string_view name) {
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (("/" + element.path).ends_with("/" + std::string(name))) {
                return element.text;
            }
        }
        return "(not shown)";
    }

    /// Texts that run out of their boxes, anywhere on the screen.
    static std::vector<std::string> Overflowing() {
        std::vector<std::string> paths;
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.overflows) {
                paths.push_back(element.path);
            }
        }
        return paths;
    }

    /// A flick of the offers upwards or downwards, let go at rest.
    void Scroll(float by) {
        driver.Drag({270, 600}, {270, 600 + by});
        driver.Wait(1);
    }

    void Snap(const char* state) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/ShopJourney-{}.png", folder, state), driver.Screenshot());
        }
    }

    Playtest::Driver driver;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(ShopJourneyTest, APlayerBuysGetsItOnceTradesGemsForMissingCoinsAndOwnsTheBundleOnce) {
    driver.Tap("HomeButton");
    driver.Wait(1);
    driver.Tap("ShopTab");
    driver.Wait(1);
    Snap("1-top");
    EXPECT_THAT(Overflowing(), IsEmpty());
    EXPECT_EQ(Reads("StarterBundle/Buy"), "20 ");

    // The power-up kit, for coins: two of each, once.
    Scroll(-700);
    Scroll(-700);
    Snap("2-bottom");
    EXPECT_THAT(Overflowing(), IsEmpty());
    driver.Tap("PowerUpKit/Buy");
    EXPECT_EQ(Currency("coins")->GetValue(), 50);
    EXPECT_THAT(PowerUpCounts(), ElementsAre(2, 2, 2, 2));
    driver.Wait(2);
    EXPECT_THAT(PowerUpCounts(), ElementsAre(2, 2, 2, 2));
    EXPECT_EQ(Reads("CurrencyBars/Coins/Label"), "50");

    // The booster crate costs 300: the 250 coins missing are offered for 13 gems, and once they are bought
    // the crate is.
    driver.Tap("BoosterCrate/Buy");
    driver.Wait(1);
    Snap("3-exchange");
    EXPECT_THAT(Overflowing(), IsEmpty());
    EXPECT_EQ(Reads("ExchangePopup/Body/Panel/Content/Coins"), "+250 ");
    EXPECT_EQ(Reads("Exchange"), "13 ");
    EXPECT_THAT(BoosterCounts(), ElementsAre(0, 0));
    driver.Tap("Exchange");
    driver.Wait(1);
    EXPECT_EQ(Currency("gems")->GetValue(), 27);
    EXPECT_EQ(Currency("coins")->GetValue(), 0);
    EXPECT_THAT(BoosterCounts(), ElementsAre(2, 2));
    EXPECT_EQ(Reads("Exchange"), "(not shown)");
    Snap("4-exchanged");

    // The ultra pack costs more gems than are left: nothing is paid and nothing opens.
    driver.Tap("UltraPack/Buy");
    driver.Wait(1);
    EXPECT_EQ(Currency("gems")->GetValue(), 27);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(Reads("Exchange"), "(not shown)");

    // The starter bundle is paid for once; then it reads as owned and takes no more.
    Scroll(700);
    Scroll(700);
    driver.Tap("StarterBundle/Buy");
    // The bundle's Great pack opens at once, and its own coin and gem cards come on top of the bundle's.
    EXPECT_GE(Currency("gems")->GetValue(), 7 + 4);
    EXPECT_GE(Currency("coins")->GetValue(), 1500 + 120);
    EXPECT_THAT(PowerUpCounts(), ElementsAre(5, 5, 5, 5));
    EXPECT_THAT(opened, ElementsAre("pack-great"));
    EXPECT_TRUE(TapThroughPackOpening(driver));
    const float gems = Currency("gems")->GetValue();
    const float coins = Currency("coins")->GetValue();
    driver.Wait(2);
    Snap("5-owned");
    EXPECT_EQ(Reads("StarterBundle/Buy"), "Owned");
    driver.Tap("StarterBundle/Buy");
    driver.Wait(1);
    EXPECT_FALSE(TapThroughPackOpening(driver));
    EXPECT_EQ(Currency("gems")->GetValue(), gems);
    EXPECT_EQ(Currency("coins")->GetValue(), coins);
    EXPECT_THAT(PowerUpCounts(), ElementsAre(5, 5, 5, 5));
    EXPECT_EQ(opened.size(), 1u);

    // It is still owned in the next session.
    driver.Relaunch();
    driver.Wait(3);
    driver.Tap("HomeButton");
    driver.Wait(1);
    driver.Tap("ShopTab");
    driver.Wait(1);
    EXPECT_EQ(Reads("StarterBundle/Buy"), "Owned");
    EXPECT_EQ(Content::Load<ShopProductSO>("shop/starter-bundle")->PurchasedTime(), 1);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
