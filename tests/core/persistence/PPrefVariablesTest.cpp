/*
 * Tests variables and handles that keep their values in Preferences, down to the text or number
 * stored there. Several tests write to the store directly and then read through the variable, so a
 * stale value cached in the object would show. The fixture starts a game, authors the integer
 * level, and collects old and new values in heard from whatever reporter a test passes to Listen.
 */
#include "core/persistence/PPrefVariables.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/persistence/PlayerPrefPersistent.h"
#include "core/persistence/RangePPrefProgressSO.h"
#include "engine/base/FormatError.h"
#include "engine/storage/Preferences.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

class PPrefVariablesTest : public testing::Test {
protected:
    template <class Reporter>
    void Listen(Reporter& reporter) {
        reporter.onValueChanged.Add(
            {&reporter, [this](auto change) { heard.emplace_back(change.oldValue, change.newValue); }});
    }

    using Changes = std::vector<std::pair<int, int>>;

    // Has to be declared before level, which is authored through it while the fixture is built.
    TestGame game{Core::RegisterTypes};
    Ref<PPrefIntVariable> level =
        game.Author<PPrefIntVariable>("level", "PPrefIntVariable: {key: level, initialValue: 3}");
    Changes heard;
};

}  // namespace

TEST_F(PPrefVariablesTest, ReportsChangesFromWhatTheStoreHeldAndOutlastsTheRun) {
    Listen(*level);
    // Storing the initial value creates the key, but 3 to 3 is no change and is not reported.
    level->SetValue(3);
    EXPECT_TRUE(level->HasKey());

    Preferences::SetInt("level", 5);
    // The old value is read from the store, so this reports 5, which no SetValue wrote. Clear
    // reports nothing, and after it the old value is the initial 3 again.
    level->SetValue(6);
    level->Clear();
    EXPECT_FALSE(level->HasKey());
    level->SetValue(8);
    EXPECT_EQ(heard, (Changes{{5, 6}, {3, 8}}));

    game.Relaunch();
    EXPECT_EQ(Content::Load<PPrefIntVariable>("level")->GetValue(), 8);
}

TEST_F(PPrefVariablesTest, AStoredTwoIsFalseToAVariableAndTrueToAHandle) {
    const auto variable =
        game.Author<PPrefBoolVariable>("on", "PPrefBoolVariable: {key: on, initialValue: true}");
    std::string key = "on";
    PlayerPrefPersistent::Boolean handle([&] { return key; }, [] { return false; });
    EXPECT_TRUE(variable->GetValue());
    EXPECT_FALSE(handle.GetValue());

    Preferences::SetInt("on", 2);
    EXPECT_FALSE(variable->GetValue());
    EXPECT_TRUE(handle.GetValue());

    // The handle asks for its key at each use, so this moves it to another entry. The 0 read back
    // there, instead of the default 9, proves that false was written.
    key = "other";
    handle.SetValue(false);
    EXPECT_EQ(PlayerPrefPersistent::Int("other", 9).GetValue(), 0);
}

TEST_F(PPrefVariablesTest, AVectorReadsBackExactlyAndBadTextIsLeftAlone) {
    const auto place = game.Author<PPrefVector3Variable>("place", "PPrefVector3Variable: {key: place}");
    place->SetValue({1, 0.5f, -2.25f});
    EXPECT_EQ(Preferences::GetString("place"), "(1, 0.5, -2.25)");

    // Values that a short decimal would lose: the next float above 1, a subnormal and the lowest
    // float.
    const Vector3 awkward(1.00000012f, 1e-40f, -3.40282347e38f);
    place->SetValue(awkward);
    EXPECT_EQ(place->GetValue(), awkward);

    // Spaces are skipped, and a part after the third is ignored even if it is no number.
    Preferences::SetString("place", " ( 1,2 , 3, x ) ");
    EXPECT_EQ(place->GetValue(), Vector3(1, 2, 3));

    for (const char* text : {"(1, 2)", "(1, , 3)"}) {
        Preferences::SetString("place", text);
        // The unreadable old text makes SetValue throw before it has overwritten anything.
        EXPECT_THROW(place->SetValue({}), FormatError) << text;
        EXPECT_EQ(Preferences::GetString("place"), text);
    }
}

TEST_F(PPrefVariablesTest, ADateStartsAtItsAuthoredMomentOrFollowsTheClock) {
    const auto author = [&](const std::string& seconds) {
        return game.Author<PPrefDatetimeVariable>(
            "at" + seconds, "PPrefDatetimeVariable: {key: at, initialValueInSeconds: '" + seconds + "'}");
    };
    EXPECT_EQ(author("0")->GetValue(), DateTime(1970, 1, 1));
    // This is -1.5 milliseconds, which lands on -2, hence 998 in the last second of 1969.
    EXPECT_EQ(author("-15e-4")->GetValue(), DateTime(1969, 12, 31, 23, 59, 59, 998));
    // The year 9999 ends near 2.5e11 seconds, so this is a number but no date.
    EXPECT_THROW(author("3e11")->GetValue(), FormatError);
    EXPECT_THROW(author("1e300")->GetValue(), FormatError);

    const auto moment = author("");
    // Changed after the asset was made, so the value has to come from the clock at the moment it
    // is asked for.
    game.clock->SetLocalOffset(TimeSpan::FromSeconds(3600));
    game.Step();
    EXPECT_EQ(moment->GetValue(), Clock::LocalNow());

    moment->SetValue(DateTime(1970, 1, 1));
    EXPECT_EQ(Preferences::GetString("at"), "621355968000000000");
}

TEST_F(PPrefVariablesTest, AStoredProgressFollowsItsVariableAndTakesStoredBoundsWhenTheyAreRead) {
    const auto range = game.Author<RangeIntVariable>("range", R"(
        RangePPrefIntVariable:
          rangeValue: [0, 10]
          pprefMinVariable: {PPrefIntVariable: {key: min}}
          pprefMaxVariable: {PPrefIntVariable: {key: max, initialValue: 20}})");
    const auto progress =
        game.Author<RangeIntProgressSO>(
                "progress", "RangePPrefIntProgressSO: {rangeVariable: range, persistentValue: level}")
            ->GetRangeProgress();
    Listen(*progress);

    progress->SetValue(5);
    EXPECT_EQ(level->GetValue(), 5);
    // 5 lies in the middle of the authored 0 to 10; the stored maximum has not been read yet.
    EXPECT_EQ(progress->InverseLerpValue(), 0.5f);

    // This read brings the 20 into the range, so the 15 set next gives 15 / 20 = 0.75.
    EXPECT_EQ(range->MaxValue(), 20);
    level->SetValue(15);
    EXPECT_EQ(progress->InverseLerpValue(), 0.75f);
    // The second change was made on level itself and still reaches the listener of the progress.
    EXPECT_EQ(heard, (Changes{{3, 5}, {5, 15}}));

    range->SetMinValue(1);
    EXPECT_EQ(Preferences::GetInt("min"), 1);
}
