/*
 * Follows a currency grant from the credit to the last icon landing on its bar. The balance rises
 * at once, while the part still in flight is kept as a hidden value that the bar leaves out. Each
 * landing icon reveals its share, so the hidden value has to return exactly to what it was. The
 * tests read balance, hidden value, bar label, sounds and haptics at points along that path.
 */
#include "shell/economy/CurrencyManager.h"

#include <gmock/gmock.h>

#include "core/helpers/extensions/NumberExtensions.h"
#include "shell/economy/CurrencyBarsFixture.h"
#include "shell/economy/EconomyEvents.h"
#include "shell/economy/MainCurrencyUI.h"
#include "support/LogWatch.h"

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::Field;

namespace {

using Entry = EconomyEvents::Entry;

constexpr Vector3 chest{270, 300, 0};

class CurrencyManagerTest : public CurrencyBarsFixture {
protected:
    /// Sounds started since it was last asked.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const Sound& sound : std::exchange(game.sound->played, {})) {
            names.push_back(sound.file.stem());
        }
        return names;
    }
};

}  // namespace

TEST_F(CurrencyManagerTest, AnAnimatedGrantIsCreditedAtOnceAndCountsUpOnTheBarIconByIcon) {
    Currency(CurrencyType::Standard)->SetValue(100);
    const int icons = Manager()->GetEmitterConfigSO()->GetIconAmount(CurrencyType::Standard, 20);
    ASSERT_GT(icons, 2);
    // An amount that doesn't divide evenly among the icons makes the rounding on the bar matter.
    ASSERT_NE(20 % icons, 0);
    // Has to exist before the grant, because the event is sent during that call.
    const EconomyEvents events;
    // Empties the list, so that only the sounds of the grant are counted later.
    Played();

    std::vector<std::string> shownOnArrival;
    std::vector<float> shares;
    int completions = 0;
    Manager()->AcquireWithAnimation(CurrencyType::Standard, 20, ResourceLocation::None, "full-truck", chest,
                                    Listener<>::Unowned([&completions] { ++completions; }), nullptr,
                                    Listener<float>::Unowned([&](float share) {
                                        shares.push_back(share);
                                        // Read inside the handler, so the bar must already include
                                        // a share by the time it is reported.
                                        shownOnArrival.push_back(Shown("Coins"));
                                    }));

    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 120);
    EXPECT_THAT(events.entries, ElementsAre(Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard,
                                                  20, ResourceLocation::None, "full-truck"}));
    // The balance is 120 but the 20 on their way are hidden, so the bar has not moved.
    EXPECT_EQ(Shown("Coins"), "100");

    game.Wait(3);
    ASSERT_EQ(shares.size(), static_cast<size_t>(icons));
    std::vector<std::string> expected;
    float arrived = 0;
    for (const float share : shares) {
        arrived += share;
        // Rounds the running total and not each share. Were 20 to come in three equal shares of
        // 6.67, the bar would show 107, 113 and 120.
        expected.push_back(ExtensionMethods::ToRoundedText(ExtensionMethods::RoundToInt(100 + arrived)));
    }
    EXPECT_EQ(shownOnArrival, expected);
    EXPECT_EQ(shownOnArrival.back(), "120");
    EXPECT_EQ(Currency(CurrencyType::Standard)->HiddenValue(), 0);
    EXPECT_EQ(completions, 1);
    // One sound for each icon that lands, and the same goes for the haptics below.
    EXPECT_EQ(Played(), std::vector<std::string>(icons, "ui-fill-up-standard-currency"));
    EXPECT_THAT(game.haptics->played, Each(Field(&HapticPattern::name, "HeavyImpact")));
    EXPECT_EQ(game.haptics->played.size(), static_cast<size_t>(icons));
}

TEST_F(CurrencyManagerTest, OverlappingGrantsOfUnevenAmountsLeaveExactlyWhatWasHiddenBefore) {
    const Ref<CurrencySO> coins = Currency(CurrencyType::Standard);
    // Most of these have no exact binary form, and they overlap at 0.15 seconds apart. Adding and
    // subtracting them in mixed order could leave a tiny remainder, which the exact comparison
    // with 0 would catch.
    for (const float amount : {20.0f, 13.7f, 0.35f, 1234.567f, 7.1f}) {
        Manager()->AcquireWithAnimation(CurrencyType::Standard, amount, ResourceLocation::Box, "", chest);
        game.Wait(0.15f);
    }
    EXPECT_GT(coins->HiddenValue(), 0);
    game.Wait(3);
    EXPECT_EQ(coins->HiddenValue(), 0);

    // Shown alone, an amount credited elsewhere comes back to whatever was hidden already.
    const Ref<CurrencySO> gems = Currency(CurrencyType::Premium);
    gems->SetHiddenValue(5);
    Manager()->PlayAcquireAnimation(CurrencyType::Premium, 7.3f, chest);
    Manager()->PlayAcquireAnimation(CurrencyType::Premium, 0.9f, chest);
    // Adds the floats in the order of the calls, so that the sum can be compared exactly.
    EXPECT_EQ(gems->HiddenValue(), 5 + 7.3f + 0.9f);
    game.Wait(3);
    EXPECT_EQ(gems->HiddenValue(), 5);
}

TEST_F(CurrencyManagerTest, AGrantTooSmallForAnIconIsShownAtOnce) {
    // Makes sure that the amount really gives no icon, or the test would prove nothing.
    ASSERT_EQ(Manager()->GetEmitterConfigSO()->GetIconAmount(CurrencyType::Medal, 0.2f), 0);
    std::vector<float> revealed;
    bool done = false;
    Manager()->AcquireWithAnimation(
        CurrencyType::Medal, 0.2f, ResourceLocation::TrophyRoad, "", chest,
        Listener<>::Unowned([&done] { done = true; }), nullptr,
        Listener<float>::Unowned([&revealed](float share) { revealed.push_back(share); }));
    EXPECT_TRUE(done);
    // No time has passed, and the whole amount is reported as a single share.
    EXPECT_THAT(revealed, ElementsAre(0.2f));
    EXPECT_EQ(Currency(CurrencyType::Medal)->HiddenValue(), 0);
}

TEST_F(CurrencyManagerTest, WithNoBarOnScreenAGrantIsCreditedShownAndFinishedAtOnce) {
    Destroy(bars);
    // Lets the destruction take effect, so that the grant finds no bar to fly to.
    game.Step();
    Currency(CurrencyType::Standard)->SetValue(100);
    std::vector<float> revealed;
    int completions = 0;
    Manager()->AcquireWithAnimation(
        CurrencyType::Standard, 20, ResourceLocation::None, "", chest,
        Listener<>::Unowned([&completions] { ++completions; }), nullptr,
        Listener<float>::Unowned([&revealed](float share) { revealed.push_back(share); }));

    // The absent bar is reported as an error, but the player still gets the full amount and the
    // callbacks still run.
    EXPECT_TRUE(LogWatch::TakeError("no currency bar for the Standard icons"));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(revealed, ElementsAre(20));
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 120);
    EXPECT_EQ(Currency(CurrencyType::Standard)->HiddenValue(), 0);
}

TEST_F(CurrencyManagerTest, CoinsAndGemsLandWithASoundOfTheirOwnAndMedalsQuietly) {
    const struct {
        CurrencyType type;
        const char* sound;
    } cases[] = {{CurrencyType::Standard, "ui-fill-up-standard-currency"},
                 {CurrencyType::Premium, "ui-fill-up-premium-currency"},
                 {CurrencyType::Medal, nullptr}};
    for (const auto& [type, sound] : cases) {
        // Sounds and haptics are both cleared, so that each currency is counted by itself.
        Played();
        game.haptics->played.clear();
        Manager()->CreateEmission(type, 2, chest, Vector3(270, 900, 0))->RadiateEmit();
        game.Wait(3);

        // Two icons mean two sounds and two haptics. A null sound stands for a currency that must
        // land with neither.
        EXPECT_EQ(Played(), sound ? std::vector<std::string>(2, sound) : std::vector<std::string>())
            << NameOf(type);
        EXPECT_EQ(game.haptics->played.size(), sound ? 2u : 0u) << NameOf(type);
    }
}

TEST_F(CurrencyManagerTest, SpendingGoesByTheWholeBalanceEvenWhilePartIsStillFlying) {
    Currency(CurrencyType::Premium)->SetValue(10);
    Manager()->AcquireWithAnimation(CurrencyType::Premium, 20, ResourceLocation::GemPack, "", chest);

    EXPECT_TRUE(Manager()->IsAffordable(CurrencyType::Premium, 30));
    // Half a unit more than the balance is refused and takes nothing, as the final 5 shows: 10 +
    // 20 - 25.
    EXPECT_FALSE(Manager()->Spend(CurrencyType::Premium, 30.5f, ResourceLocation::Upgrade, "hat"));
    EXPECT_TRUE(Manager()->Spend(CurrencyType::Premium, 25, ResourceLocation::Upgrade, "hat"));
    // The balance is 5 while 20 are still hidden. The difference of -15 is shown as 0, not as a
    // negative number.
    EXPECT_EQ(Shown("Gems"), "0");
    game.Wait(3);
    EXPECT_EQ(Shown("Gems"), "5");
}
