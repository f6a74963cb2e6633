/*
 * Checks what the dock writes to its save file and what it makes of a record when it loads,
 * including records that name unknown packs, hold damaged fields or meet a shifted clock. A test
 * either saves a running dock and relaunches the game, or writes a record by hand; in both cases
 * the record must be in place before SpawnDock, which brings the dock up from it. In the records
 * the state is a number: 2 is WaitToUnlock, 4 Unlocking, 6 Unlocked and 7 WaitForAnotherUnlock.
 */
#include "meta/packdock/GachaPackDockSO.h"

#include <gmock/gmock.h>

#include "engine/services/Clock.h"
#include "meta/packdock/PackDockFixture.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class GachaPackDockSOTest : public PackDockFixture {
protected:
    /// Ticks of the test clock's time now.
    static std::string TicksNow() { return std::to_string(Clock::LocalNow().Ticks()); }
};

}  // namespace

TEST_F(GachaPackDockSOTest, SavesEachSlotFieldByFieldAndFindsItsPackAgainAsACopy) {
    SpawnDock();
    Dock()->TryToAddPack(Pack("wood"));
    Dock()->StartUnlock(SlotAt(0), true);
    // Read before anything moves the clock again, so it equals the start time that StartUnlock
    // noted.
    const std::string started = TicksNow();
    DockAsset()->Save();

    const DataNode record = ReadRecord();
    const DataNode& first = record.Find("gachaPackDockSlots")->Items()[0];
    EXPECT_EQ(first.Find("state")->Text(), "4");
    EXPECT_EQ(first.Find("gachaPackGUID")->Text(), "wood-guid");
    EXPECT_EQ(first.Find("gachaPackUnlockedDuration")->Text(), "3600");
    EXPECT_EQ(first.Find("startUnlockTime")->Text(), started);
    // An empty slot is still written, with a null guid, so that the position of each slot in the
    // list is kept.
    EXPECT_TRUE(record.Find("gachaPackDockSlots")->Items()[1].Find("gachaPackGUID")->IsNull());
    EXPECT_TRUE(record.Find("gachaPackDockSlotIndexQueue")->Items().empty());

    game.Relaunch();
    SpawnDock();
    const auto pack = SlotAt(0)->GachaPack();
    ASSERT_TRUE(pack);
    // The loaded slot holds a pack with the same guid and name, but not the authored object,
    // because the slot gives it an unlock time of its own.
    EXPECT_NE(pack, Pack("wood"));
    EXPECT_EQ(pack->GetDisplayName(), "Wood Pack");
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocking);
    // A tiny interval shows that the saved start was read back; the bound leaves room for a little
    // time to pass during the relaunch.
    EXPECT_LT(SlotAt(0)->Interval().TotalSeconds(), 0.1);
}

TEST_F(GachaPackDockSOTest, AFoundPackKeepsTheUnlockTimeThatItWasSavedWith) {
    WriteRecord(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "gold-guid", "gachaPackUnlockedDuration": 60, "state": 2}]})");

    SpawnDock();

    // The saved 60 seconds go to the slot's copy. Had they been set on the authored pack, its
    // 14400 would be lost for later gold packs too.
    EXPECT_EQ(SlotAt(0)->GachaPack()->UnlockedDuration(), 60);
    EXPECT_EQ(Pack("gold")->UnlockedDuration(), 14400);
}

TEST_F(GachaPackDockSOTest, ASavedDockKeepsSlotsBeyondTheAuthoredAmountAndGetsTheMissingOnesEmpty) {
    // The dock ends up with the larger of the saved count and the authored amount of 3: one saved
    // slot gets two empty ones added, while five stay five.
    const struct {
        int saved;
        size_t expected;
    } cases[] = {{1, 3}, {5, 5}};
    for (const auto& [saved, expected] : cases) {
        game.Relaunch();
        std::string slots;
        for (int index = 0; index < saved; ++index) {
            slots += std::string(index ? ", " : "") +
                     R"({"gachaPackGUID": "wood-guid", "gachaPackUnlockedDuration": 60, "state": 2})";
        }
        WriteRecord(R"({"gachaPackDockSlots": [)" + slots + "]}");

        SpawnDock();

        ASSERT_EQ(DockAsset()->GachaPackDockSlots().size(), expected) << saved;
        EXPECT_EQ(SlotAt(0)->State(), State::WaitToUnlock);
        // The last slot is index 2 or 4. With one saved slot it is an added one, so it is Empty;
        // with five it came from the record.
        EXPECT_EQ(SlotAt(static_cast<int>(expected) - 1)->State(),
                  saved == 1 ? State::Empty : State::WaitToUnlock);
        EXPECT_EQ(SlotAt(2)->gachaPackUnlockedDuration, saved == 1 ? 0 : 60);
    }
}

TEST_F(GachaPackDockSOTest, ASlotWhosePackIsUnknownKeepsItsDataBreaksNothingAndCanBeReplaced) {
    WriteRecord(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "retired-guid", "gachaPackUnlockedDuration": 90, "state": 6},
        {"gachaPackGUID": "wood-guid", "gachaPackUnlockedDuration": 3600, "state": 2}]})");
    SpawnDock();
    const DockEvents events;

    const auto unknown = SlotAt(0);
    EXPECT_FALSE(unknown->GachaPack());
    EXPECT_TRUE(unknown->IsUnavailable());
    EXPECT_EQ(unknown->State(), State::Unlocked);
    // Without a pack there is nothing to hand over, so opening leaves state and guid as they were
    // and sends no event.
    Dock()->OpenSlot(unknown);
    EXPECT_EQ(unknown->State(), State::Unlocked);
    EXPECT_EQ(unknown->gachaPackGUID, "retired-guid");
    EXPECT_TRUE(events.unpacked.empty());

    // The unknown guid is written back unchanged, so saving does not erase which pack the slot
    // held.
    DockAsset()->Save();
    EXPECT_EQ(ReadRecord().Find("gachaPackDockSlots")->Items()[0].Find("gachaPackGUID")->Text(),
              "retired-guid");

    // Replacing is the way out of such a slot: no old pack is opened, since there is none, and the
    // new one starts in WaitToUnlock.
    Dock()->CollectAndReplacePack(unknown, Pack("stone"));
    EXPECT_TRUE(events.unpacked.empty());
    EXPECT_FALSE(unknown->IsUnavailable());
    EXPECT_EQ(unknown->gachaPackGUID, "stone-guid");
    EXPECT_EQ(unknown->State(), State::WaitToUnlock);
}

TEST_F(GachaPackDockSOTest, AnUnknownPackThatWasUnlockingFinishesWithItsSavedTimeAndHoldsUpNoOther) {
    WriteRecord(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "retired-guid", "gachaPackUnlockedDuration": 90, "state": 4, "startUnlockTime": ")" +
                TicksNow() + R"("},
        {"gachaPackGUID": "wood-guid", "gachaPackUnlockedDuration": 3600, "state": 7}]})");
    SpawnDock();
    EXPECT_THAT(States(), ElementsAre(State::Unlocking, State::WaitForAnotherUnlock, State::Empty));

    // Exactly the saved 90 seconds. The slot's own duration is used, as there is no pack to ask,
    // and its end releases the wood pack from waiting.
    Advance(90);
    Dock()->CheckToUnlockSlots(false);

    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::WaitToUnlock, State::Empty));
}

TEST_F(GachaPackDockSOTest, ADamagedRecordCrashesNothingAndLosesNoPackThatCanStillBeRead) {
    // Each slot is damaged differently: a state of 42, a start time that is no number, a state of
    // 5 without a usable queue, a null guid beside a waiting state, and a state of 0 beside a
    // pack. The queue's 9 and -1 lie outside the five slots.
    WriteRecord(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "wood-guid", "gachaPackUnlockedDuration": 3600, "state": 42},
        {"gachaPackGUID": "stone-guid", "gachaPackUnlockedDuration": 7200, "state": 4,
         "startUnlockTime": "half past nine"},
        {"gachaPackGUID": "gold-guid", "gachaPackUnlockedDuration": 14400, "state": 5},
        {"gachaPackGUID": null, "gachaPackUnlockedDuration": 3600, "state": 7},
        {"gachaPackGUID": "wood-guid", "gachaPackUnlockedDuration": 3600, "state": 0}],
        "gachaPackDockSlotIndexQueue": [9, -1]})");

    SpawnDock();

    // The slot with the null guid becomes Empty. Slot 1 goes on unlocking, so the others that have
    // a pack must wait for it, whatever their saved state said.
    EXPECT_THAT(States(),
                ElementsAre(State::WaitForAnotherUnlock, State::Unlocking, State::WaitForAnotherUnlock,
                            State::Empty, State::WaitForAnotherUnlock));
    for (const int index : {0, 1, 2, 4}) {
        EXPECT_TRUE(SlotAt(index)->GachaPack()) << index;
    }
    EXPECT_TRUE(Dock()->GetGachaPackDockData()->gachaPackDockSlotIndexQueue.empty());

    // The lost start counts from the load: the unlock runs its whole time once more.
    EXPECT_EQ(SlotAt(1)->Interval(), TimeSpan());
    Advance(7200);
    Dock()->CheckToUnlockSlots(false);
    EXPECT_EQ(SlotAt(1)->State(), State::Unlocked);
}

TEST_F(GachaPackDockSOTest, AClockPutBackOrYearsAheadNeverCostsAPack) {
    SpawnDock();
    Dock()->TryToAddPack(Pack("wood"));
    Dock()->TryToAddPack(Pack("stone"));
    Dock()->StartUnlock(SlotAt(0), true);

    // The start now lies three years ahead of the clock. The time left is still the full 3600
    // seconds, not three years more.
    Advance(-3 * 365 * 86400.0);
    Dock()->CheckToUnlockSlots(false);
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocking);
    EXPECT_EQ(SlotAt(0)->RemainingTimeFromSeconds().TotalSeconds(), 3600);

    // Counted from the clock as it was put back. This is enough only because the check above moved
    // the start to the new time; with the old start the pack would stay shut for three years.
    Advance(3601);
    Dock()->CheckToUnlockSlots(false);
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocked);

    Dock()->StartUnlock(SlotAt(1), true);
    // That is 12,614,400,000 seconds, more than a 32-bit integer can hold, so the elapsed time
    // must not be squeezed into one.
    Advance(400 * 365 * 86400.0);
    Dock()->CheckToUnlockSlots(true);
    EXPECT_THAT(States(), ElementsAre(State::Unlocked, State::Unlocked, State::Empty));
    // Created this late so that it hears only the opening below.
    const DockEvents events;
    Dock()->OpenSlot(SlotAt(1));
    ASSERT_EQ(events.unpacked.size(), 1u);
    EXPECT_EQ(events.unpacked[0][0]->Guid(), "stone-guid");
}
