/*
 * Checks how the running dock takes in packs, unlocks them one at a time or through a queue,
 * shortens the wait with ads, and hands opened packs over. A test fills slots, starts an unlock,
 * moves the clock and calls CheckToUnlockSlots, then compares the states of all slots, because one
 * slot's change often alters the others. Recorded events show what was announced and how often.
 */
#include "meta/packdock/PackDockManager.h"

#include <gmock/gmock.h>

#include "meta/packdock/GachaPackDockConfigs.h"
#include "meta/packdock/PackDockFixture.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class PackDockManagerTest : public PackDockFixture {
protected:
    /// Packs of 100, 200 and 300 seconds: the first unlocks, and the others wait in the queue behind it.
    void QueueTwoBehindAnUnlock() {
        // The limit equals the number of packs queued below, so there is room after the first
        // Enqueue and none after the second.
        GachaPackDockConfigs::Current().NUMBER_PACK_CAN_QUEUE_AT_SAME_TIME = 2;
        SpawnDock();
        for (const int seconds : {100, 200, 300}) {
            Dock()->TryToAddPack(CopyOf("wood", seconds));
        }
        // Starting one unlock is what moves the other two to WaitToQueue, the state from which
        // they are queued below.
        Dock()->StartUnlock(SlotAt(0), true);
        EXPECT_THAT(States(), ElementsAre(State::Unlocking, State::WaitToQueue, State::WaitToQueue));
        Dock()->Enqueue(SlotAt(1));
        EXPECT_TRUE(Dock()->IsQueueable());
        Dock()->Enqueue(SlotAt(2));
        EXPECT_FALSE(Dock()->IsQueueable());
    }
};

}  // namespace

TEST_F(PackDockManagerTest, AddsThePackItselfToTheFirstEmptySlotAndRefusesNoneOrAFullDock) {
    SpawnDock();
    const DockEvents events;

    // No pack is refused before anything is announced, so the update count stays at 0.
    EXPECT_FALSE(Dock()->TryToAddPack(nullptr));
    EXPECT_EQ(events.updates, 0);

    const auto wood = Pack("wood");
    ASSERT_TRUE(Dock()->TryToAddPack(wood));
    // The slot holds the very object that was passed in, not a copy, and notes its guid and time
    // beside it.
    EXPECT_EQ(SlotAt(0)->GachaPack(), wood);
    EXPECT_EQ(SlotAt(0)->gachaPackGUID, "wood-guid");
    EXPECT_EQ(SlotAt(0)->gachaPackUnlockedDuration, 3600);
    EXPECT_FALSE(SlotAt(0)->HasPlayedFillAnim());
    EXPECT_THAT(events.added, ElementsAre(Ref(SlotAt(0))));
    EXPECT_EQ(events.updates, 1);

    EXPECT_TRUE(Dock()->TryToAddPack(Pack("stone")));
    EXPECT_TRUE(Dock()->TryToAddPack(Pack("gold")));
    EXPECT_TRUE(Dock()->IsFull());
    // The fourth pack finds all three slots taken. The counts below stay at 3, so a refusal
    // announces nothing.
    EXPECT_FALSE(Dock()->TryToAddPack(Pack("wood")));
    EXPECT_EQ(events.added.size(), 3u);
    EXPECT_EQ(events.updates, 3);
}

TEST_F(PackDockManagerTest, WhileOneSlotUnlocksTheOthersWaitAndAnUnlockEndsOnTheVeryTick) {
    SpawnDock();
    Dock()->TryToAddPack(Pack("wood"));
    Dock()->TryToAddPack(Pack("stone"));

    Dock()->StartUnlock(SlotAt(0), true);
    EXPECT_THAT(States(), ElementsAre(State::Unlocking, State::WaitForAnotherUnlock, State::Empty));

    Advance(3600);
    // The time is up to the tick, but the reward is not ready yet: the slot stays Unlocking until
    // the check below moves it on. That check also frees the stone pack to be unlocked.
    EXPECT_FALSE(SlotAt(0)->CanGetReward());
    EXPECT_EQ(SlotAt(0)->RemainingTimeFromSeconds(), TimeSpan());
    Dock()->CheckToUnlockSlots(false);
    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::WaitToUnlock, State::Empty));
}

TEST_F(PackDockManagerTest, OneAdOpensAPackWithNoMoreThanAnAdsWorthOfTimeLeft) {
    SpawnDock();
    // One ad is worth 7200 seconds, and the limit itself still counts: 7200 passes and 7201 does
    // not. For a running unlock the time left decides: 7300 less 100 is 7200 and passes, while
    // 7300 less 99.5 is 7200.5 and fails, so fractions are not rounded away.
    const struct {
        int seconds;
        double elapsed;
        bool isUnlocking, expected;
    } cases[] = {
        {7200, 0, false, true},
        {7201, 0, false, false},
        {7300, 100, true, true},
        {7300, 99.5, true, false},
    };
    for (const auto& [seconds, elapsed, isUnlocking, expected] : cases) {
        const auto slot = SlotAt(0);
        // Replacing the pack also clears the slot's progress, so the last row can start an unlock
        // in a slot that the row before left unlocking.
        Dock()->ReplacePack(slot, CopyOf("wood", seconds));
        if (isUnlocking) {
            Dock()->StartUnlock(slot, true);
            Advance(elapsed);
        }
        EXPECT_EQ(slot->CanOpenNowByAds(), expected) << seconds << ", " << elapsed;
    }
}

TEST_F(PackDockManagerTest, AnAdTakesItsTimeOffAndOpensAPackThatItCovers) {
    SpawnDock();
    Dock()->TryToAddPack(CopyOf("wood", 7300));
    Dock()->StartUnlock(SlotAt(0), true);

    // 7300 less 7200 leaves 100 seconds to wait.
    Dock()->ReduceUnlockTime(SlotAt(0));
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocking);
    EXPECT_EQ(SlotAt(0)->RemainingTimeFromSeconds().TotalSeconds(), 100);

    // The 100 seconds left are less than an ad's worth, so the pack is finished at once, without a
    // further check.
    Dock()->ReduceUnlockTime(SlotAt(0));
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocked);
}

TEST_F(PackDockManagerTest, OpeningHandsThePackToThePackOpeningAndEmptiesTheSlot) {
    SpawnDock();
    const auto wood = Pack("wood");
    Dock()->TryToAddPack(wood);
    Dock()->UnlockNow(SlotAt(0));
    // Created after the pack was added and unlocked, so the single update counted below belongs to
    // the opening.
    const DockEvents events;

    Dock()->OpenSlot(SlotAt(0));

    ASSERT_EQ(events.unpacked.size(), 1u);
    EXPECT_THAT(events.unpacked[0], ElementsAre(wood));
    EXPECT_EQ(SlotAt(0)->State(), State::Empty);
    EXPECT_FALSE(SlotAt(0)->GachaPack());
    EXPECT_FALSE(SlotAt(0)->gachaPackGUID);
    // An emptied slot is marked with -1, not with 0.
    EXPECT_EQ(SlotAt(0)->gachaPackUnlockedDuration, -1);
    EXPECT_EQ(events.updates, 1);
}

TEST_F(PackDockManagerTest, CollectingAndReplacingOpensTheOldPackAndPutsInTheNewOne) {
    SpawnDock();
    const auto wood = Pack("wood");
    const auto gold = Pack("gold");
    Dock()->TryToAddPack(wood);
    Dock()->UnlockNow(SlotAt(0));
    const DockEvents events;

    // The old pack goes to the opening before its slot is reused, so it is not lost, and the new
    // one begins in WaitToUnlock with its own time.
    Dock()->CollectAndReplacePack(SlotAt(0), gold);

    ASSERT_EQ(events.unpacked.size(), 1u);
    EXPECT_THAT(events.unpacked[0], ElementsAre(wood));
    EXPECT_EQ(SlotAt(0)->GachaPack(), gold);
    EXPECT_EQ(SlotAt(0)->State(), State::WaitToUnlock);
    EXPECT_EQ(SlotAt(0)->gachaPackUnlockedDuration, 14400);
}

TEST_F(PackDockManagerTest, QueuedSlotsUnlockInTurnWithTheTimeLeftOver) {
    for (const bool isAccumalation : {true, false}) {
        game.Relaunch();
        QueueTwoBehindAnUnlock();

        // The first pack takes 100 of the 350 seconds and the second 200, which leaves 50.
        Advance(350);
        Dock()->CheckToUnlockSlots(isAccumalation);

        EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::Unlocked, State::Unlocking));
        // With the flag the 50 seconds left over already count for the third pack; without it that
        // pack starts at the moment of the check. The second one is unlocked in both cases.
        EXPECT_EQ(SlotAt(2)->Interval().TotalSeconds(), isAccumalation ? 50 : 0) << isAccumalation;
        // A slot leaves the queue when its unlock starts, not when it ends.
        EXPECT_TRUE(Dock()->GetGachaPackDockData()->gachaPackDockSlotIndexQueue.empty());
    }
}

TEST_F(PackDockManagerTest, AQueuedIndexWhoseSlotLeftTheQueueIsPassedOver) {
    QueueTwoBehindAnUnlock();
    // Slot 1 is finished out of turn, although it was queued ahead of slot 2.
    Dock()->UnlockNow(SlotAt(1));

    Advance(100);
    Dock()->CheckToUnlockSlots(true);

    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::Unlocked, State::Unlocking));
    // The turn passes over slot 1 to slot 2. The first pack used up all of the 100 seconds, so
    // even with the flag set nothing is carried over.
    EXPECT_EQ(SlotAt(2)->Interval(), TimeSpan());
}

TEST_F(PackDockManagerTest, ASlotThatLeftTheQueueFreesItsPlaceAndJoinsAgainAtTheBack) {
    QueueTwoBehindAnUnlock();
    Dock()->UnlockNow(SlotAt(1));
    Dock()->OpenSlot(SlotAt(1));
    // The new pack lands in slot 1, the only empty one. If the earlier place in the queue still
    // counted, this pack would jump ahead of slot 2.
    Dock()->TryToAddPack(CopyOf("wood", 50));

    // Only slot 2 still waits in the queue, so there is room for one more.
    EXPECT_THAT(States(), ElementsAre(State::Unlocking, State::WaitToQueue, State::Queued));
    Dock()->Enqueue(SlotAt(1));

    Advance(100);
    Dock()->CheckToUnlockSlots(false);
    // Slot 2 was waiting first, so its 300 seconds run now and the new 50-second pack stays behind
    // it.
    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::Queued, State::Unlocking));
    Advance(300);
    Dock()->CheckToUnlockSlots(false);
    // Without the flag slot 1 starts only at this check, so it is still unlocking although far
    // more than its 50 seconds have passed since it was queued.
    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::Unlocking, State::Unlocked));
}

TEST_F(PackDockManagerTest, TheStartUpCheckCountsTheTimeThatPassedWhileTheGameWasClosed) {
    SpawnDock();
    Dock()->TryToAddPack(Pack("wood"));
    Dock()->TryToAddPack(Pack("stone"));
    Dock()->StartUnlock(SlotAt(0), true);
    // Must come before the relaunch, since the next dock knows only what is in the file.
    DockAsset()->Save();
    game.Relaunch();

    {
        // Has to exist before SpawnDock, because the check under test runs in the dock's first
        // frame. The block ends this recorder before the game is relaunched again.
        const DockEvents events;
        // Moved between relaunch and spawn, this stands for time spent with the game closed: 3601
        // seconds cover the wood pack's 3600.
        Advance(3601);
        SpawnDock();
        EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::WaitToUnlock, State::Empty));
        EXPECT_EQ(events.updates, 1);
    }

    // With nothing unlocking, the check at start changes nothing and tells nobody.
    DockAsset()->Save();
    game.Relaunch();
    const DockEvents events;
    SpawnDock();
    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::WaitToUnlock, State::Empty));
    // The states came back unchanged from the file, so the start-up check has no reason to
    // announce an update.
    EXPECT_EQ(events.updates, 0);
}
