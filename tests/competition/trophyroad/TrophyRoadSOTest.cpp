/*
 * Exercises a road of milestones and arenas driven by one medal currency: unlocking, claiming, the
 * stored claims and the progress between arenas. Where medals are set before the load, the load
 * itself unlocks what they reach; medals that change later need a further unlock pass. A claim
 * travels from the milestone to the unpack event, then into the road's record and its file. Tests
 * that begin with a stored record write it before the road first reads it, and a relaunch shows
 * what was really kept.
 */
#include "competition/trophyroad/TrophyRoadSO.h"

#include <gmock/gmock.h>

#include "competition/trophyroad/TrophyRoadFixture.h"
#include "engine/content/Json.h"
#include "engine/storage/SaveFiles.h"
#include "meta/BusLog.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using GachaSystem::Core::GachaCard_Currency;
using testing::ElementsAre;

namespace {

class TrophyRoadSOTest : public TrophyRoadFixture {
protected:
    /// Counts the raises of one milestone event while it lasts.
    class Counter : public Record {
    public:
        // The callback holds the address of this counter, so the counter has to stay where it was
        // built; a copy would not follow later raises.
        explicit Counter(CallbackList<>& event) {
            event.Add({this, [this] { ++count; }});
        }
        int count = 0;
    };

    // Puts a record straight into storage, bypassing the road. Call it before the road first
    // loads, or the road will already be working from other states.
    static void WriteRecord(std::string_view json) {
        SaveFiles::SaveRecord("default", ParseJson(json, "record"), {"road", EncryptionType::None, ""});
    }
};

}  // namespace

TEST_F(TrophyRoadSOTest, AMilestoneUnlocksWhenTheHighestMedalsReachItsAmountAndTellsOnlyWhenAsked) {
    // 50 medals reach the first two milestones but not the third, which asks for 80. They are set
    // before the load so that the load has something to unlock.
    SetMedals(50);
    const auto road = LoadedRoad();
    const Counter unlockedAt20(MilestoneAt(0)->OnUnlocked);
    const Counter unlockedAt80(MilestoneAt(2)->OnUnlocked);

    // The load works the unlocks out from the medals already held, and tells nobody.
    EXPECT_TRUE(MilestoneAt(0)->Unlocked());
    EXPECT_TRUE(MilestoneAt(1)->Unlocked());
    EXPECT_FALSE(MilestoneAt(2)->Unlocked());
    // The load has already unlocked what 50 medals reach, so this pass finds nothing new and
    // returns false.
    EXPECT_FALSE(road->TryUnlockMilestones(true));

    // 79 is one short of the third milestone; the exact amount, 80, is enough.
    SetMedals(79);
    EXPECT_FALSE(road->TryUnlockMilestones(true));
    SetMedals(80);
    // Asking whether something can be unlocked changes nothing, so the pass that follows still
    // finds the milestone. Passing false unlocks it without raising its event.
    EXPECT_TRUE(road->ExistsUnlockable());
    EXPECT_TRUE(road->TryUnlockMilestones(false));
    EXPECT_TRUE(MilestoneAt(2)->Unlocked());
    EXPECT_EQ(unlockedAt80.count, 0);

    // One pass takes both remaining milestones. The first one's count stays at zero because it was
    // unlocked by the load and is not unlocked a second time.
    SetMedals(260);
    EXPECT_TRUE(road->TryUnlockMilestones(true));
    EXPECT_TRUE(MilestoneAt(3)->Unlocked());
    EXPECT_TRUE(MilestoneAt(4)->Unlocked());
    EXPECT_FALSE(road->ExistsUnlockable());
    EXPECT_EQ(unlockedAt20.count, 0);

    // Medals lost keep what was reached.
    SetMedals(10);
    EXPECT_FALSE(road->TryUnlockMilestones(true));
    EXPECT_TRUE(MilestoneAt(4)->Unlocked());
    // All five milestones are unlocked, but the second has no reward, which leaves four to claim.
    EXPECT_EQ(road->GetClaimableCount(), 4);
    EXPECT_EQ(road->HighestAchievedMedals(), 260);
    EXPECT_EQ(road->CurrentMedals(), 10);
}

TEST_F(TrophyRoadSOTest, TheHighestMedalsFollowTheMedalCurrencyUpAndNeverDown) {
    const auto road = LoadedRoad();

    // 120 gained less 80 spent leaves a balance of 40, while the peak stays at 120. It moves again
    // once the balance passes it, here at 130.
    Medals()->Acquire(120, ResourceLocation::PvP, "", false);
    EXPECT_EQ(road->HighestAchievedMedals(), 120);
    Medals()->Spend(80, ResourceLocation::PvP, "", false);
    EXPECT_EQ(road->CurrentMedals(), 40);
    EXPECT_EQ(road->HighestAchievedMedals(), 120);
    SetMedals(130);
    EXPECT_EQ(road->HighestAchievedMedals(), 130);

    // Both are stored: after a relaunch the tracker still holds what the balance no longer does.
    SetMedals(5);
    game.Relaunch();
    EXPECT_EQ(Road()->HighestAchievedMedals(), 130);
    EXPECT_EQ(Road()->CurrentMedals(), 5);
}

TEST_F(TrophyRoadSOTest, AClaimHasThePackOpeningShowItsVeryCardsAndThenMarksItClaimedAndSaved) {
    SpawnCardFactory();
    SetMedals(30);
    const auto road = LoadedRoad();
    const auto milestone = MilestoneAt(0);
    const BusLog unpacks(UnpackEventCode::OnUnpackStart);
    // Starts as true so that the check below also fails if the listener is never called.
    bool wasClaimedWhenShown = true;
    const Counter claims(milestone->OnClaimed);
    // Looks at the milestone in the middle of the raise: the cards are handed over while the
    // milestone still counts as unclaimed, and the mark follows afterwards.
    Quenloft::Events::GameEventHandler::AddActionEvent(
        UnpackEventCode::OnUnpackStart, Listener<>(milestone, [&wasClaimedWhenShown, milestone] {
            wasClaimedWhenShown = milestone->Claimed();
        }));

    // Fetched once and passed to the claim, so that the payload can be compared with exactly this
    // list.
    const auto cards = milestone->GetCards();
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    EXPECT_EQ(road->GetClaimableCount(), 1);
    EXPECT_TRUE(milestone->TryClaimCards(cards));

    ASSERT_EQ(unpacks.raises.size(), 1u);
    const Payload& payload = unpacks.raises[0];
    // The pack opening receives three values: the cards, then two empty ones.
    ASSERT_EQ(payload.Size(), 3);
    EXPECT_EQ(payload[0].Get<TrophyRoadSO::Cards>(), *cards);
    EXPECT_TRUE(payload[1].IsNone());
    EXPECT_TRUE(payload[2].IsNone());
    EXPECT_FALSE(wasClaimedWhenShown);
    EXPECT_TRUE(milestone->Claimed());
    EXPECT_EQ(claims.count, 1);
    EXPECT_EQ(road->GetClaimableCount(), 0);
    EXPECT_THAT(SavedClaims(), ElementsAre(true, false, false, false, false));
    // In the file at once, with the frame's preferences that the cards granted, not at the next pause: a game
    // killed before then would offer the claim again.
    const auto stored = SaveFiles::LoadRecord("default", {"road", EncryptionType::None, ""});
    ASSERT_TRUE(stored);
    EXPECT_EQ(ToJson(*stored), R"({"milestoneStates":[{"claimed":true},{"claimed":false},{"claimed":false},)"
                               R"({"claimed":false},{"claimed":false}]})");

    // Granting books the coins at the road's place in the economy.
    const auto coinCard = std::dynamic_pointer_cast<GachaCard_Currency>(cards->front());
    ASSERT_TRUE(coinCard);
    const auto provider = milestone->ResourceLocationProvider();
    EXPECT_EQ(provider, Ref<IResourceLocationProvider>(road));
    EXPECT_EQ(provider->GetLocation(), ResourceLocation::TrophyRoad);
    EXPECT_EQ(provider->GetItemId(), "road-road");

    // A second claim is refused even with cards in hand, and before anything is raised, so both
    // counts stay at one.
    EXPECT_FALSE(milestone->TryClaimCards(milestone->GetCards()));
    EXPECT_EQ(unpacks.raises.size(), 1u);
    EXPECT_EQ(claims.count, 1);
}

TEST_F(TrophyRoadSOTest, AClaimIsRefusedWhileLockedAndWithoutCardsAndGoesThroughWithAnEmptyList) {
    SpawnCardFactory();
    // Reaches the first three milestones; the third asks for 80.
    SetMedals(100);
    const auto road = LoadedRoad();
    const BusLog unpacks(UnpackEventCode::OnUnpackStart);

    // Locked: 150 medals are asked for.
    EXPECT_FALSE(MilestoneAt(3)->TryClaim());
    EXPECT_FALSE(MilestoneAt(3)->Claimed());
    // Without a reward there are no cards, nothing to claim, and nothing that counts as claimable.
    EXPECT_FALSE(MilestoneAt(1)->GetCards());
    EXPECT_FALSE(MilestoneAt(1)->TryClaim());
    EXPECT_FALSE(MilestoneAt(1)->TryClaimCards(std::nullopt));
    EXPECT_FALSE(MilestoneAt(1)->Claimed());
    // The first and the third. The second is unlocked too, but has no reward.
    EXPECT_EQ(road->GetClaimableCount(), 2);
    EXPECT_TRUE(unpacks.raises.empty());

    // An empty list differs from no list at all: the missing one was refused above, while this one
    // starts a pack opening without cards and marks the milestone claimed.
    EXPECT_TRUE(MilestoneAt(2)->TryClaimCards(TrophyRoadSO::Cards{}));
    ASSERT_EQ(unpacks.raises.size(), 1u);
    EXPECT_TRUE(unpacks.raises[0][0].Get<TrophyRoadSO::Cards>().empty());
    EXPECT_TRUE(MilestoneAt(2)->Claimed());
}

TEST_F(TrophyRoadSOTest, ARecordOfAShorterRoadKeepsItsClaimsAndGetsStatesForTheNewMilestones) {
    // Three states for a road that now has five milestones.
    WriteRecord(R"({"milestoneStates": [{"claimed": true}, {"claimed": false}, {"claimed": true}]})");
    SpawnCardFactory();
    SetMedals(300);
    // Attached before the load, because loading raises OnClaimed for a milestone that its record
    // already holds as claimed.
    const Counter claimedAt20(MilestoneAt(0)->OnClaimed);

    const auto road = LoadedRoad();

    EXPECT_EQ(claimedAt20.count, 1);
    EXPECT_TRUE(MilestoneAt(0)->Claimed());
    EXPECT_FALSE(MilestoneAt(1)->Claimed());
    EXPECT_TRUE(MilestoneAt(2)->Claimed());
    // The two milestones the record did not know get states of their own, unclaimed.
    EXPECT_THAT(SavedClaims(), ElementsAre(true, false, true, false, false));
    // 300 medals unlock all five: two are claimed and one has no reward, so two remain.
    EXPECT_EQ(road->GetClaimableCount(), 2);

    // This claim is written into a state that the stored record lacked; the relaunch below shows
    // that it was saved with the others.
    EXPECT_TRUE(MilestoneAt(4)->TryClaim());
    EXPECT_THAT(SavedClaims(), ElementsAre(true, false, true, false, true));

    road->Save();
    game.Relaunch();
    LoadedRoad();
    EXPECT_TRUE(MilestoneAt(4)->Claimed());
    EXPECT_FALSE(MilestoneAt(3)->Claimed());
}

TEST_F(TrophyRoadSOTest, ARecordOfALongerRoadKeepsTheStatesBeyondIt) {
    // Seven entries for five milestones, some without a flag and the last one null. Saving has to
    // write back the entries past the road's end, or the claim at index 5 would be lost.
    WriteRecord(R"({"milestoneStates": [{"claimed": true}, {}, {}, {}, {}, {"claimed": true}, null]})");
    const auto road = LoadedRoad();
    road->Save();

    const auto saved = SaveFiles::LoadRecord("default", {"road", EncryptionType::None, ""}).value();
    const auto& states = saved.Find("milestoneStates")->Items();
    ASSERT_EQ(states.size(), 7u);
    EXPECT_EQ(states[5].Find("claimed")->Text(), "true");
}

TEST_F(TrophyRoadSOTest, LoadingAgainLeavesOneClaimHandlerBoundToTheRecordNowInUse) {
    SpawnCardFactory();
    SetMedals(30);
    const auto road = LoadedRoad();
    // Kept alongside the later record to show which of the two a claim is written to.
    const auto firstRecord = road->Data();

    road->Load();
    road->Load();
    const auto record = road->Data();
    ASSERT_NE(record, firstRecord);
    // Three loads have run, yet one handler is bound. If each load added its own, a single claim
    // would be handled several times, partly against records no longer in use.
    EXPECT_EQ(MilestoneAt(0)->OnClaimed.GetInvocationList().size(), 1u);

    EXPECT_TRUE(MilestoneAt(0)->TryClaim());
    EXPECT_TRUE(record->milestoneStates[0]->claimed);
    EXPECT_FALSE(firstRecord->milestoneStates[0]->claimed);
}

TEST_F(TrophyRoadSOTest, TheProgressTowardsTheNextArenaRunsFromThisArenasMedalsToTheNext) {
    const auto road = LoadedRoad();
    // Yard opens at 0 medals, Depot at 100, Harbour at 300. Progress is the medals above the
    // arena's own amount divided by the distance to the next, held between 0 and 1: Depot at 200
    // gives (200 - 100) / (300 - 100) = 0.5, Depot at 50 gives 0, and Yard at 900 gives 1. Harbour
    // has no arena after it, and "league" is passed as null, so both return false.
    const struct {
        const char* arena;
        float medals;
        bool found;
        float progress;
    } cases[] = {
        {"yard", 0, true, 0},       {"yard", 50, true, 0.5f}, {"yard", 100, true, 1},
        {"yard", 900, true, 1},     {"depot", 50, true, 0},   {"depot", 200, true, 0.5f},
        {"harbour", 400, false, 0}, {"league", 50, false, 0},
    };
    for (const auto& [arena, medals, found, progress] : cases) {
        SetMedals(medals);
        // Starts outside the valid range, so that an expected 0 proves the value was written even
        // when the call returns false.
        float current = -1;
        float highest = -1;
        const Ref<PvPArenaSO> asked = std::string(arena) == "league" ? nullptr : Arena(arena);
        EXPECT_EQ(road->TryGetArenaProgressValues(asked, current, highest), found) << arena << medals;
        EXPECT_FLOAT_EQ(current, progress) << arena << medals;
    }

    // The highest medals have their own fill; the highest arena's is the one the home button shows.
    SetMedals(50);
    float current = 0;
    float highest = 0;
    EXPECT_TRUE(road->TryGetHighestArenaProgressValues(current, highest));
    EXPECT_FLOAT_EQ(current, 0.5f);
    EXPECT_FLOAT_EQ(highest, 1);
}

TEST_F(TrophyRoadSOTest, NeighbouringArenasOfEqualRequirementsAndAnEmptyRoadGiveNoProgress) {
    // Both arenas ask for 100 medals, so the distance between them is zero and cannot be divided
    // by. The next arena is still found, hence true, with both fills at 0.
    WriteRoad("flat", {"depot: []", "depot-twin: []"});
    game.Write("assets/road-test/depot-twin.yaml",
               "DroneArenaSO: {guid: rt-twin, itemModules: [UnlockableItemModule: {unlockRequirementTree: "
               "{Requirement_Currency: "
               "{requiredAmountOfCurrency: 100, currencyType: Medal}}}]}");
    WriteRoad("empty", {});
    SetMedals(150);

    float current = -1;
    float highest = -1;
    EXPECT_TRUE(LoadedRoad("flat")->TryGetArenaProgressValues(Arena("depot"), current, highest));
    EXPECT_EQ(current, 0);
    EXPECT_EQ(highest, 0);

    const auto empty = Road("empty");
    EXPECT_TRUE(empty->DefaultData()->milestoneStates.empty());
    empty->Load();
    EXPECT_EQ(empty->GetClaimableCount(), 0);
    EXPECT_FALSE(empty->TryUnlockMilestones(true));
    EXPECT_FALSE(empty->TryGetHighestArenaProgressValues(current, highest));
    EXPECT_EQ(current, 0);
}

TEST_F(TrophyRoadSOTest, UnlockingArenasOpensThoseWithinTheMedalsAndPutsThePlayerInTheHighest) {
    const auto road = LoadedRoad();
    const auto chosen = road->CurrentChosenArena();
    // Enough for Depot's 100, short of Harbour's 300.
    SetMedals(150);

    road->TryUnlockingArenas();

    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Arena("depot")));
    EXPECT_TRUE(ItemSOHelper::IsNew(*Arena("depot")));
    EXPECT_FALSE(ItemSOHelper::IsUnlocked(*Arena("harbour")));
    EXPECT_EQ(Ref(chosen->GetValue()), Arena("depot"));

    // The player may choose a lower arena; the next pass puts them back in the highest.
    chosen->SetValue(Arena("yard").Share());
    SetMedals(400);
    road->TryUnlockingArenas();
    EXPECT_EQ(Ref(chosen->GetValue()), Arena("harbour"));
}

TEST_F(TrophyRoadSOTest, WithNoArenaUnlockedTheChosenArenaIsLeftEmpty) {
    // Makes Yard ask for 10 medals, so that with none held no arena is open. The file is replaced
    // before the road is loaded.
    game.Write(
        "assets/road-test/yard.yaml",
        "DroneArenaSO: {guid: rt-yard, tournament: road-test/league, itemModules: [UnlockableItemModule: "
        "{unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 10, currencyType: "
        "Medal}}}]}");
    const auto road = LoadedRoad();
    // Filled first, so that the empty value below can be put down to the unlock pass.
    road->CurrentChosenArena()->SetValue(Arena("yard").Share());

    road->TryUnlockingArenas();

    EXPECT_FALSE(road->CurrentChosenArena()->GetValue());
    SetMedals(10);
    road->TryUnlockingArenas();
    EXPECT_EQ(Ref(road->CurrentChosenArena()->GetValue()), Arena("yard"));
}

TEST_F(TrophyRoadSOTest, AnUnlockPassBeforeAnyLoadReadsTheRecordSoThatNoClaimIsGrantedTwice) {
    WriteRecord(R"({"milestoneStates": [{"claimed": true}]})");
    SpawnCardFactory();
    SetMedals(30);

    // Nothing has called Load yet, so the pass has to read the record first; otherwise the first
    // milestone would look unclaimed and could pay out again. It returns false because that load
    // already unlocks what 30 medals reach.
    EXPECT_FALSE(Road()->TryUnlockMilestones(false));

    EXPECT_TRUE(MilestoneAt(0)->Claimed());
    EXPECT_FALSE(MilestoneAt(0)->TryClaim());
    EXPECT_EQ(Road()->GetClaimableCount(), 0);
}
