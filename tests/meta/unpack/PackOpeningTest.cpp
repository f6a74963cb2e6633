/*
 * Runs complete openings and compares the sequence of started states, the grants, the unlocked
 * item and the number of done reports. Tests either tap on a 0.25 s beat until doneCount rises, or
 * steer to a named state first and then skip, refuse or finish an ad. States and grants pile up
 * between takes, so a test that opens twice has to empty them before it waits for the second
 * opening.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/CardStatesFixture.h"
#include "meta/unpack/OfferNewBagUI.h"
#include "meta/unpack/SummaryStateSO.h"
#include "meta/unpack/SummaryUI.h"
#include "shell/ads/AdsManager.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using VantorGames::Monetization::AdsLocation;

namespace {

/// Whole openings with every state and transition, played as a player does: by taps on the screen.
class PackOpeningTest : public CardStatesFixture {
protected:
    /// Taps four times a second until the opening is done; false when it is not within the time.
    bool TapUntilDone(float seconds = 60) {
        // Compares with the count at entry rather than with zero, because the test may already
        // have finished an opening.
        const int before = doneCount;
        for (float elapsed = 0; elapsed < seconds && doneCount == before; elapsed += 0.25f) {
            game.Wait(0.25f);
            Tap();
        }
        return doneCount > before;
    }

    /// How many cells each summary showed, in order.
    std::vector<int> summaryCells;

    // Counts active cells rather than the length of the list, since the panel keeps the cells of a
    // larger summary and hides those it does not need.
    void CountSummaryCells() {
        int shown = 0;
        for (const Ref<AbstractCardController> cell : Summary()->SummaryPanel()->CardControllers()) {
            shown += cell->GetObject()->IsActive() ? 1 : 0;
        }
        summaryCells.push_back(shown);
    }

    /// As TapUntilDone, counting each summary's cells before tapping past it.
    bool TapUntilDoneCountingSummaries() {
        const int before = doneCount;
        bool wasShown = false;
        // 240 beats of 0.25 s give the same 60 s limit as the default of TapUntilDone.
        for (int tap = 0; tap < 240 && doneCount == before; ++tap) {
            game.Wait(0.25f);
            const bool isShown = Summary()->SummaryPanel()->GetObject()->IsActive();
            // Counts on the change from hidden to shown, so a summary that lasts several beats is
            // counted once. The panel must be seen hidden between two summaries for the second to
            // count.
            if (isShown && !wasShown) {
                CountSummaryCells();
            }
            wasShown = isShown;
            Tap();
        }
        return doneCount > before;
    }

    Ref<OfferNewBagUI> OfferPanel() const {
        return Ui("Interactive")->GetComponentInChildren<OfferNewBagUI>(Search::IncludeInactive);
    }

    // Clicks the offer's own button first to start the ad, then the Success button of the rewarded
    // ad panel, which completes it.
    static void CompleteTheAd(Ref<OfferNewBagUI> panel) {
        panel->RvButton()->GetComponent<Button>()->onClick.Invoke();
        VantorGames::Monetization::AdsManager::Instance()
            ->GetObject()
            ->Find("Panels/Rewarded/Success")
            ->GetComponent<Button>()
            ->onClick.Invoke();
    }
};

}  // namespace

TEST_F(PackOpeningTest, LooseCardsAndTwoPacksPlayThroughByTapsAndReportOnceDone) {
    Open(Cards{Card("coin"), Card("gem")}, Packs{Pack("gold"), Pack("crate")});
    // The grants are all made by Open, before a card is shown. The loose cards give coin and gem,
    // gold gives coin, coin and gem, and crate gives coin and gem; unlocking ace leaves no entry
    // here.
    EXPECT_THAT(TakeGrants(), ElementsAre("coin", "gem", "coin", "coin", "gem", "coin", "gem"));
    ASSERT_TRUE(TapUntilDoneCountingSummaries());

    EXPECT_THAT(
        TakeStates(),
        ElementsAreArray({"preparing", "dropping", "showing", "dropping", "showing", "summary",  //
                          "preparing", "drop-bag", "wait",    "flying",   "showing", "flying",  "showing",
                          "summary",  //
                          "preparing", "drop-bag", "wait",    "flying",   "showing", "flying",  "showing",
                          "flying",    "showing",  "summary", "end"}));
    // Gold's two coins share a cell, so its three cards fill only two.
    EXPECT_THAT(summaryCells, ElementsAre(2, 2, 3));
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(reported->size(), 3u);
    EXPECT_FALSE(Presentation()->IsActive());
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Item("ace")));
    EXPECT_THAT(TakeGrants(), IsEmpty()) << "showing grants nothing more";
}

TEST_F(PackOpeningTest, AnOfferedPackIsShownOnceItsAdHasRunAndEndsTheOpeningWhenRefused) {
    const Offers offer{{Pack("crate"), AdsLocation::RVFreeBoxMainScreen}};
    Open(Cards{Card("gem")}, std::nullopt, offer);
    TakeGrants();
    ASSERT_TRUE(StepUntil("showing"));
    TapAfterCard();
    TapAfterSummary();
    ASSERT_TRUE(StepUntil("offer"));
    OfferPanel()->GetObject()->Find("NoThanks")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(Presentation()->IsActive());
    EXPECT_THAT(TakeGrants(), IsEmpty());
    EXPECT_FALSE(ItemSOHelper::IsUnlocked(*Item("ace")));

    // Drops the refused opening's entries, or the StepUntil below would find its offer and return
    // before the new one has begun.
    TakeStates();
    Open(std::nullopt, std::nullopt, offer);
    ASSERT_TRUE(StepUntil("offer"));
    TakeStates();
    CompleteTheAd(OfferPanel());
    EXPECT_THAT(TakeGrants(), ElementsAre("coin", "gem"));
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Item("ace")));
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
    game.Wait(0.2f);
    EXPECT_FALSE(controller->PackInstance()->PackShadow()->IsActive())
        << "the item unlocked by the ad is new";

    ASSERT_TRUE(TapUntilDone());
    EXPECT_THAT(TakeStates(),
                ElementsAre("showing", "flying", "showing", "flying", "showing", "summary", "end"));
    EXPECT_EQ(doneCount, 2);
}

TEST_F(PackOpeningTest, SkippingABagShowsAllItsGroupsAndTheNextTapGoesOnToTheNextBag) {
    Open(std::nullopt, Packs{Pack("big-13"), Pack("silver")});
    ASSERT_TRUE(StepUntil("wait"));
    Skip();
    EXPECT_THAT(TakeStates(), ElementsAre("preparing", "drop-bag", "wait", "summary"));
    // Skip has already shown the first summary, so the loop finds it on its first beat and counts
    // 13 cells before tapping past it.
    ASSERT_TRUE(TapUntilDoneCountingSummaries());
    EXPECT_THAT(TakeStates(),
                ElementsAre("preparing", "drop-bag", "wait", "flying", "showing", "summary", "end"));
    EXPECT_THAT(summaryCells, ElementsAre(13, 1));
}
