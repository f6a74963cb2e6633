/*
 * Spends, gains and relaunches on currencies taken from CurrencyManager, comparing the balance
 * with what the bus reported. The fixture's ShellGame is built anew for each test. Tests that
 * watch the bus set the starting balance first and create EconomyEvents afterwards, so the record
 * begins with the calls under test. Coins() asks the manager on every call, so nothing fetched
 * before a relaunch is read after it.
 */
#include "shell/economy/CurrencySO.h"

#include <gmock/gmock.h>

#include "engine/text/SpriteSet.h"
#include "shell/ShellGame.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Entry = EconomyEvents::Entry;

class CurrencySOTest : public testing::Test {
protected:
    static Ref<CurrencySO> Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    }

    ShellGame game;
};

}  // namespace

TEST_F(CurrencySOTest, SpendsOnlyWhatTheBalanceHoldsAndReportsOnlyWhatItSpent) {
    // The limit is inclusive: 10 out of 10 can be spent, 10.5 out of 10 cannot. Spending 0.25
    // leaves 9.75, which a float holds exactly, so plain equality works below.
    const struct {
        float balance, amount;
        bool spends;
    } cases[] = {{10, 10, true}, {10, 10.5f, false}, {10, 0.25f, true}, {0, 1, false}};
    for (const auto& [balance, amount, spends] : cases) {
        Coins()->SetValue(balance);
        // Made inside the loop, so each case counts from an empty record.
        const EconomyEvents events;

        EXPECT_EQ(Coins()->IsAffordable(amount), spends) << balance << ", " << amount;
        EXPECT_EQ(Coins()->Spend(amount, ResourceLocation::Box, "crate", true), spends)
            << balance << ", " << amount;

        EXPECT_EQ(Coins()->GetValue(), spends ? balance - amount : balance);
        EXPECT_EQ(events.entries.size(), spends ? 1u : 0u) << balance << ", " << amount;
    }
}

TEST_F(CurrencySOTest, ReportsEachLoggedMovementAndNoUnloggedOne) {
    const auto gems = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    gems->SetValue(3);
    const EconomyEvents events;

    gems->Acquire(1e9f, ResourceLocation::GemPack, "pack", true);
    gems->Spend(2, ResourceLocation::Upgrade, "", true);
    gems->AcquireWithoutLogEvent(4);
    gems->SpendWithoutLogEvent(5);
    // The last argument false keeps the spend off the bus, yet the 6 still leaves the balance.
    gems->Spend(6, ResourceLocation::Box, "quiet", false);

    EXPECT_THAT(events.entries, ElementsAre(Entry{EconomyEventCode::AcquireResource, CurrencyType::Premium,
                                                  1e9f, ResourceLocation::GemPack, "pack"},
                                            Entry{EconomyEventCode::ConsumeResource, CurrencyType::Premium, 2,
                                                  ResourceLocation::Upgrade, ""}));
    // Summed in the order of the calls, so both sides round alike. Floats near 1e9 lie 64 apart,
    // so the small steps round away and the result is 1e9.
    EXPECT_EQ(gems->GetValue(), 3 + 1e9f - 2 + 4 - 5 - 6);
}

TEST_F(CurrencySOTest, BalancesOutlastARelaunchWhileTheHiddenPartStartsAgainAtNothing) {
    Coins()->SetValue(1234.5f);
    Coins()->SetHiddenValue(30);
    EXPECT_EQ(Coins()->ShowingValue(), 1204.5f);

    game.Relaunch();
    EXPECT_EQ(Coins()->GetValue(), 1234.5f);
    EXPECT_EQ(Coins()->HiddenValue(), 0);
}

TEST_F(CurrencySOTest, TellsOfEveryHiddenAmountSetEvenTheSameOne) {
    int told = 0;
    // The listener refers to the local counter, so it must not be called once this body has
    // returned.
    Coins()->OnHiddenValueChange.Add(Listener<>::Unowned([&told] { ++told; }));
    Coins()->SetHiddenValue(5);
    Coins()->SetHiddenValue(5);
    EXPECT_EQ(told, 2);
}

TEST_F(CurrencySOTest, EachCurrencyHasItsOwnPictureInRichText) {
    EXPECT_EQ(Coins()->TMPSprite(), "<sprite name=coin>");
    // Goes through the enum itself, so a newly added currency is checked here too and needs a
    // sprite and both icons.
    for (const CurrencyType type : MembersOf<CurrencyType>()) {
        const Ref<CurrencySO> currency = CurrencyManager::Instance()->GetCurrencySO(type);
        EXPECT_EQ(currency->GetCurrencyType(), type);
        EXPECT_TRUE(SpriteSet::Default()->Find(currency->SpriteAssetID())) << NameOf(type);
        EXPECT_TRUE(currency->Icon() && currency->EmittedIcon()) << NameOf(type);
    }
}
