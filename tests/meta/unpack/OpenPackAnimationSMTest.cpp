/*
 * Checks how an opening turns loose cards, packs and offers into a list of sub packs, what it
 * grants and when, and how it reports that it is done. Open starts an opening on its first sub
 * pack, and StartOpenSubPack moves on to the next one. The fixture gathers what happens:
 * TakeGrants lists the granted cards, while doneCount and reported hold the result of finished
 * openings. Most tests look at the controller straight after these calls and need no game time.
 */
#include "meta/unpack/OpenPackAnimationSM.h"

#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/text/TextGraphic.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/UnpackEventCode.h"
#include "meta/unpack/UnpackFixture.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using OpenPackAnimationSMTest = UnpackFixture;

// Reduces a sub pack to its group sizes in order: four coins and a gem give {4, 1}.
std::vector<int> GroupCounts(const SubPackInfo& info) {
    std::vector<int> counts;
    counts.reserve(info.duplicateGachaCardsGroups.size());
    for (const auto& group : info.duplicateGachaCardsGroups) {
        counts.push_back(group.cardsAmount);
    }
    return counts;
}

}  // namespace

TEST_F(OpenPackAnimationSMTest, GrantsLooseCardsAndPacksAtOnceInOrderAndShowsOneSubPackForEach) {
    const auto coin = Card("coin");
    Open(Cards{coin, coin, coin, coin, Card("gem")}, Packs{Pack("gold"), Pack("silver")});

    // Grants follow the input card by card, loose cards first and then each pack in turn, although
    // equal cards are shown as one group. Gold adds coin, coin, gem and silver adds the last gem.
    EXPECT_THAT(TakeGrants(),
                ElementsAre("coin", "coin", "coin", "coin", "gem", "coin", "coin", "gem", "gem"));
    const SubPackInfos& infos = *controller->SubPacks();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0]->cardPlace, CardPlace::NonPack);
    EXPECT_EQ(infos[0]->gachaPack, nullptr);
    EXPECT_THAT(GroupCounts(*infos[0]), ElementsAre(4, 1));
    EXPECT_EQ(infos[0]->duplicateGachaCardsGroups[0].representativeCard, coin);
    EXPECT_EQ(infos[1]->cardPlace, CardPlace::NormalPack);
    EXPECT_EQ(infos[1]->gachaPack, Pack("gold"));
    EXPECT_THAT(GroupCounts(*infos[1]), ElementsAre(2, 1));
    EXPECT_EQ(infos[2]->gachaPack, Pack("silver"));

    EXPECT_TRUE(Presentation()->IsActive());
    EXPECT_TRUE(controller->IsRunning());
    EXPECT_THAT(TakeStates(), ElementsAre("preparing"));
    EXPECT_EQ(controller->CurrentSubPackIndex(), 0);
    // Counts groups, not cards: the five loose cards are four coins and a gem, so two items
    // remain.
    EXPECT_EQ(controller->RemainingItemAmount(), 2);
    EXPECT_EQ(Find("Presentation/Ui/Remaining")->GetComponent<TextGraphic>()->GetText(), "2");
    EXPECT_EQ(controller->CurrentShowingCardIndex(), 0);
}

TEST_F(OpenPackAnimationSMTest, TheFirstGivenPackIsTheFirstThatYieldsCards) {
    const struct {
        const char* name;
        std::optional<Cards> cards;
        Packs packs;
        std::vector<bool> isFirstNormal;
    } cases[] = {
        {"packs only", std::nullopt, {Pack("gold"), Pack("silver")}, {true, false}},
        {"cards first", Cards{Card("gem")}, {Pack("gold")}, {false, true}},
        {"an empty pack first", Cards{Card("gem")}, {Pack("empty"), Pack("silver")}, {false, true}},
        {"no pack", Cards{Card("gem")}, {}, {false}},
    };
    for (const auto& [name, cards, packs, isFirstNormal] : cases) {
        Open(cards, packs);
        std::vector<bool> seen;
        // Open already stands on the first sub pack, so the move is made only from index 1 on.
        for (size_t index = 0; index < isFirstNormal.size(); ++index) {
            if (index > 0) {
                controller->StartOpenSubPack();
            }
            seen.push_back(controller->IsFirstNormalSubPack());
        }
        EXPECT_EQ(seen, isFirstNormal) << name;
        EXPECT_EQ(controller->SubPacks()->size(), isFirstNormal.size()) << name;
    }
}

TEST_F(OpenPackAnimationSMTest, AnOfferedPackIsGrantedOnlyForItsAdAndComesAfterTheRest) {
    Open(Cards{Card("gem")}, std::nullopt,
         Offers{{Pack("silver"), VantorGames::Monetization::AdsLocation::RVFreeBoxMainScreen},
                {Pack("empty"), VantorGames::Monetization::AdsLocation::RVFreeBoxMainScreen}});

    // Silver's gem is held back here, so the single grant comes from the loose cards.
    EXPECT_THAT(TakeGrants(), ElementsAre("gem")) << "only the loose card";
    const SubPackInfos& infos = *controller->SubPacks();
    ASSERT_EQ(infos.size(), 2u) << "the empty offer shows nothing";
    EXPECT_EQ(infos[1]->cardPlace, CardPlace::OfferPack);
    EXPECT_EQ(infos[1]->offerRVAdsLocation, VantorGames::Monetization::AdsLocation::RVFreeBoxMainScreen);
    EXPECT_FALSE(controller->IsFirstNormalSubPack());
    EXPECT_TRUE(controller->HasOfferSubPack());

    // The offer has to be the current sub pack before it is granted. The gem that follows is
    // silver's own.
    controller->StartOpenSubPack();
    controller->GrantRewardOfferPack();
    EXPECT_THAT(TakeGrants(), ElementsAre("gem"));
}

TEST_F(OpenPackAnimationSMTest, AnOpeningWithNothingToShowIsDoneAtOnce) {
    const struct {
        const char* name;
        // The payload is positional: cards, packs, then offers. Values of another kind in a place
        // count as nothing given, just like empty ones.
        Payload payload;
    } cases[] = {
        {"nothing", {}},
        {"all none", {Value(), Value(), Value()}},
        {"empty lists", {Cards{}, Packs{}, Offers{}}},
        {"other kinds", {3, std::string("pack"), Cards{}}},
        {"empty packs", {Value(), Packs{Pack("empty")}}},
    };
    for (const auto& [name, payload] : cases) {
        doneCount = 0;
        // Raised directly, because Open takes typed lists and could not pass values of the wrong
        // kind.
        Quenloft::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, payload);
        EXPECT_EQ(doneCount, 1) << name;
        // Even an opening with nothing to show reports the controller's list itself, and never a
        // null in its place.
        EXPECT_EQ(reported, controller->SubPacks()) << name;
        EXPECT_FALSE(Presentation()->IsActive()) << name;
        EXPECT_FALSE(controller->IsRunning()) << name;
        EXPECT_THAT(TakeStates(), IsEmpty()) << name;
    }
}

TEST_F(OpenPackAnimationSMTest, AnOpeningThatReplacesARunningOneIsTheOnlyOneReportedAndReusesItsList) {
    Open(std::nullopt, Packs{Pack("gold")});
    ASSERT_TRUE(StepUntil("wait"));
    // Opened while the gold bag still waits for its tap, so the first opening is dropped midway.
    Open(Cards{Card("coin")});
    EXPECT_EQ(doneCount, 0) << "the first never reports";
    EXPECT_EQ(controller->CurrentSubPackIndex(), 0);
    EXPECT_EQ(controller->SubPacks()->size(), 1u);

    ASSERT_TRUE(StepUntil("showing"));
    game.Wait(1.1f);
    Tap();
    ASSERT_TRUE(StepUntil("summary"));
    game.Wait(0.6f);
    Tap();
    EXPECT_EQ(doneCount, 1);
    ASSERT_EQ(reported, controller->SubPacks());
    EXPECT_FALSE(Presentation()->IsActive());

    // Holds a second pointer to the same list, not a copy. The next opening refills it, so its
    // size goes from 1 to 2; whoever needs the result for longer has to copy it.
    const auto kept = reported;
    Open(std::nullopt, Packs{Pack("gold"), Pack("silver")});
    EXPECT_EQ(kept->size(), 2u) << "the list handed out is the controller's own";
}

TEST_F(OpenPackAnimationSMTest, MovingPastTheLastSubPackIsRefused) {
    Open(Cards{Card("coin")});
    // The only sub pack is already open, so the call logs an error and leaves the index and the
    // remaining count as they were.
    controller->StartOpenSubPack();
    EXPECT_TRUE(LogWatch::TakeError("There are no more pack to open"));
    EXPECT_EQ(controller->CurrentSubPackIndex(), 0);
    EXPECT_EQ(controller->RemainingItemAmount(), 1);
}

TEST_F(OpenPackAnimationSMTest, AMissingPackIsLeftOutAndTheOthersAreShown) {
    // The gap is in the middle, so the test shows that packs on both sides of it are still
    // granted, in their order.
    Open(std::nullopt, Packs{Pack("silver"), nullptr, Pack("gold")});
    EXPECT_TRUE(LogWatch::TakeError("A pack to open is missing"));
    EXPECT_THAT(TakeGrants(), ElementsAre("gem", "coin", "coin", "gem"));
    EXPECT_EQ(controller->SubPacks()->size(), 2u);
    EXPECT_TRUE(Presentation()->IsActive());
}

TEST_F(OpenPackAnimationSMTest, AMissingCardIsLeftOutAndTheOthersAreGrantedAndShown) {
    const auto coin = Card("coin");
    Open(Cards{coin, nullptr, Card("gem"), coin});
    EXPECT_TRUE(LogWatch::TakeError("A card to open is missing"));
    EXPECT_THAT(TakeGrants(), ElementsAre("coin", "gem", "coin"));
    ASSERT_EQ(controller->SubPacks()->size(), 1u);
    // The two coins still form one group, although a missing card and a gem stand between them in
    // the input.
    EXPECT_THAT(GroupCounts(*(*controller->SubPacks())[0]), ElementsAre(2, 1));

    // Starts the count afresh, because the opening below holds nothing but a missing card and has
    // to finish at once.
    doneCount = 0;
    Open(Cards{nullptr});
    EXPECT_TRUE(LogWatch::TakeError("A card to open is missing"));
    EXPECT_EQ(doneCount, 1) << "nothing is left to show";
}

TEST_F(OpenPackAnimationSMTest, EachPackedSubPackGetsAFreshModelThatTheNextOneDrops) {
    Open(Cards{Card("coin")}, Packs{Pack("gold"), Pack("gold")});
    EXPECT_EQ(controller->PackInstance(), nullptr) << "loose cards have no model";

    controller->StartOpenSubPack();
    const Ref<AbstractPack> first = controller->PackInstance();
    ASSERT_TRUE(first);
    // Asking again gives the same model; a new one is made per sub pack, not per call.
    EXPECT_EQ(controller->PackInstance(), first);
    EXPECT_EQ(first->GetObject()->Parent(), Find("Presentation/Models"));

    controller->StartOpenSubPack();
    // The reference turns false by itself once its model is dropped, although the test never
    // cleared it. Both packs are gold, so the change comes from the move and not from a different
    // pack.
    EXPECT_FALSE(first);
    const Ref<AbstractPack> second = controller->PackInstance();
    EXPECT_TRUE(second);
    EXPECT_NE(second, first);
}
