/*
 * Checks the figures that a level's context gathers from the event bus: mission and attempt,
 * stages, time, coins and power-ups. The tests play levels through the shared fixture and read the
 * context's data directly, not the lines sent to the publisher. Between them they show which
 * figures start afresh with a level, which run on across levels, and how odd payloads, a
 * dictionary without coins or a second context are handled.
 */
#include "puzzle/analytics/GA_LevelData.h"

#include "core/events/GameEventHandler.h"
#include "engine/storage/Preferences.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/AnalyticsFixture.h"
#include "shell/economy/EconomyEventCode.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

using GA_LevelDataTest = AnalyticsFixture;

}  // namespace

TEST_F(GA_LevelDataTest, AStartTakesTheMissionCountsTheAttemptAndNotesTheBalance) {
    // The mission number is the stored index plus two, so -1 stands for mission 1 and 0 for
    // mission 2.
    levelIndex->SetValue(-1);
    coins->SetValue(149.9f);
    for (int start = 1; start <= 4; ++start) {
        StartLevel(3, 25);
        EXPECT_EQ(context->MissionData().MissionAttempt(), start);
    }

    // The attempt count is kept in the preferences under the mission's number, which is why the
    // next mission begins again at 1.
    EXPECT_EQ(Preferences::GetInt("Mission_1"), 4);
    EXPECT_EQ(context->MissionData().MissionName(), "main_1");
    EXPECT_EQ(context->MissionData().MissionReward, 25);
    EXPECT_EQ(context->GameplayData().TargetScore, 3);
    // The balance is cut to whole coins, not rounded: 149.9 gives 149.
    EXPECT_EQ(context->EconomyData().CoinBalance, 149);

    // The next level counts its own attempts.
    levelIndex->SetValue(0);
    StartLevel(1, 5);
    EXPECT_EQ(context->MissionData().MissionName(), "main_2");
    EXPECT_EQ(context->MissionData().MissionAttempt(), 1);
}

TEST_F(GA_LevelDataTest, StagesCountUpAndTheEndTakesTheWholeSecondsOfTheLevel) {
    StartLevel(3, 25);
    ClearStage(1);
    ClearStage(2);
    game.Wait(7.9f);
    WinLevel(20);
    // The score is 1 at the start, and the two cleared stages bring it to 3.
    EXPECT_EQ(context->GameplayData().ReachedScore, 3);
    EXPECT_EQ(context->GameplayData().TimeInLevel, 7);

    StartLevel(2, 10);
    EXPECT_EQ(context->GameplayData().ReachedScore, 1);
    // A new start resets the score but not the time, which keeps the last level's 7 seconds until
    // an end replaces it.
    EXPECT_EQ(context->GameplayData().TimeInLevel, 7);
}

TEST_F(GA_LevelDataTest, OnlyCoinsSpentAndPowerUpsUsedAreCountedAcrossLevels) {
    coins->SetValue(100);
    Content::Load<CurrencySO>("currencies/gems")->SetValue(100);

    coins->Spend(12.7f, ResourceLocation::Upgrade, "", true);
    Content::Load<CurrencySO>("currencies/gems")->Spend(30, ResourceLocation::Upgrade, "", true);
    coins->Acquire(50, ResourceLocation::FreeMoney, "", true);
    StartLevel(1, 5);
    coins->Spend(5.5f, ResourceLocation::Upgrade, "", true);
    UsePowerUp(PowerUpType::PICK_UP);
    UsePowerUp(PowerUpType::DYNAMITE);

    // Each spend is cut to whole coins before it is added: 12 + 5 = 17, where cutting the sum of
    // 18.2 would give 18. Gems and acquired coins add nothing, and the start in between does not
    // reset the count.
    EXPECT_EQ(context->EconomyData().CoinSpent, 17);
    EXPECT_EQ(context->BoosterData().BoosterUsed, 2);
    EXPECT_EQ(context->MonetizationData().RVWatched, 0);
}

TEST_F(GA_LevelDataTest, PayloadsOfAnotherFormAreIgnored) {
    // The forms vary in length, type and order: a start needs two ints, and a spend needs the
    // currency followed by a float, so even the int 5 is passed over.
    const Payload starts[] = {{}, {3}, {3.0f, 25}, {3, std::string("25")}};
    for (const Payload& start : starts) {
        GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartLevel, start);
    }
    const Payload spends[] = {{}, {CurrencyType::Standard, 5}, {5.0f, CurrencyType::Standard}};
    for (const Payload& spend : spends) {
        GameEventHandler::Invoke(EconomyEventCode::ConsumeResource, spend);
    }
    // The economy logger beside the context counts on the raisers' form, and the bus logs what it throws.
    EXPECT_EQ(LogWatch::TakeErrors().size(), 6u);

    EXPECT_EQ(context->MissionData().MissionAttempt(), 0);
    EXPECT_EQ(context->GameplayData().TargetScore, 0);
    EXPECT_EQ(context->EconomyData().CoinSpent, 0);
}

TEST_F(GA_LevelDataTest, WithoutCoinsInTheDictionaryTheBalanceIsNought) {
    game.Author<CurrencyDictionarySO>("gems-only",
                                      "CurrencyDictionarySO: {initialValue: {Premium: currencies/gems}}");
    // The first context has to be gone before the next one is spawned, or it would remain the
    // instance.
    DestroyNow(context->GetObject());
    const auto other = game.Spawn<GA_LevelData>(R"(
        components:
          - GA_LevelData: {currentLevelIndex: progress/achieved-level, currencyDictionarySO: gems-only}
    )");
    ASSERT_EQ(GA_LevelData::Instance(), other);

    StartLevel(1, 5);
    EXPECT_EQ(other->EconomyData().CoinBalance, 0);
}

TEST_F(GA_LevelDataTest, ALaterContextGoesAtTheEndOfTheFrameAndTheFirstStaysTheOne) {
    const auto second =
        game.Spawn<GA_LevelData>("components: [GA_LevelData: {currentLevelIndex: progress/achieved-level}]");
    EXPECT_EQ(GA_LevelData::Instance(), context);
    // The surplus context lives on until the frame ends, so a reference to it still holds here and
    // turns false after the step.
    EXPECT_TRUE(second);

    game.Step();
    EXPECT_FALSE(second);
    StartLevel(2, 5);
    // One start counts as one attempt, so the removed context has not counted it a second time.
    EXPECT_EQ(context->MissionData().MissionAttempt(), 1);
}
