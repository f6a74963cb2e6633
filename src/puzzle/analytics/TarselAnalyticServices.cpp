/*
 * Translates level, power-up and coin events into calls on TarselSdk::Current(). A level handler
 * takes the per-level context, has the helpers build a level record and nested groups of extra
 * values from it, and makes one kit call with both. The groups come together in layers:
 * GameplayGroup and EconomyGroup feed ProgressData, and WithFailReason can put a reason in front.
 * Values are read from the context at the time of the call, so it has to be up to date before an
 * event is sent.
 */
#include "puzzle/analytics/TarselAnalyticServices.h"

#include <stdexcept>

#include "engine/base/NumberFormat.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/vendors/TarselSdk.h"

using namespace Engine;
using namespace Carrowind::Tarsel;
using VantorGames::Analytics::AnalyticsParameters;

namespace Carrowind {
namespace {

/// What the publisher is told of any lost level, and of the stages cleared.
constexpr const char* dockFullReason = "Out of slot in dock";

// Draws on two sources: the number comes from the event's text, the type and attempt from the
// context. With type "main" and number "7" the record gets MissionName "main_7" and LevelNum 7.
// The name agrees with LevelMissionData::MissionName only while the text and MissionID hold the
// same number.
LevelData LevelRecord(const std::string& levelNumber, GA_LevelData& info, bool withAttempt) {
    const std::optional<int> number = ParseInt(levelNumber);
    // Throws while the arguments of the kit call are still being built, so a text such as "seven"
    // means that the kit hears nothing of this event.
    if (!number) {
        throw std::invalid_argument("The level number " + levelNumber + " is not a whole number");
    }

    const LevelMissionData& mission = info.MissionData();
    LevelData level{
        .MissionType = mission.MissionType,
        .MissionName = mission.MissionType + "_" + levelNumber,
        .LevelNum = *number,
        .IsTutorial = false,
    };
    // Without the flag AttemptNum stays empty, which is not the same as 0: a 0 says that no
    // attempt is stored for the mission.
    if (withAttempt) {
        level.AttemptNum = mission.MissionAttempt();
    }
    return level;
}

// Goes with a cleared stage as well as with a won level, each time with the mission's whole
// reward: if MissionReward is 50, both say 50.
Tarsel::Reward LevelReward(GA_LevelData& info) {
    return {.name = "Virtual Currency", .type = "soft", .amount = info.MissionData().MissionReward};
}

AnalyticsParameters GameplayGroup(GA_LevelData& info) {
    const LevelGameplayData& gameplay = info.GameplayData();
    return {{"time_in_level", gameplay.TimeInLevel},
            {"target_score", gameplay.TargetScore},
            {"reached_score", gameplay.ReachedScore}};
}

// Without the flag coin_spent is missing from the group, not sent as 0. A level's start and its
// completion go without it, a step and a failure carry it.
AnalyticsParameters EconomyGroup(GA_LevelData& info, bool withSpent) {
    AnalyticsParameters economy{{"coin_balance", info.EconomyData().CoinBalance}};
    if (withSpent) {
        economy.emplace_back("coin_spent", info.EconomyData().CoinSpent);
    }
    return economy;
}

/// The groups that every report of a level's progress ends with.
ExtraData ProgressData(GA_LevelData& info, bool withSpent) {
    return {{"gameplay_data", GameplayGroup(info)},
            {"economy_data", EconomyGroup(info, withSpent)},
            {"boosters_data", AnalyticsParameters{{"booster_used", info.BoosterData().BoosterUsed}}},
            {"monetization_data", AnalyticsParameters{{"rv_watched", info.MonetizationData().RVWatched}}}};
}

// Takes the groups by value, so the caller's own are left alone, and inserts at the front: the
// reason comes first and the groups follow in their old order.
ExtraData WithFailReason(const std::string& reason, ExtraData rest) {
    rest.insert(rest.begin(), {"fail_reason", reason});
    return rest;
}

/// One product of coins, as the kit books an amount earned or spent.
Transaction CoinTransaction(int amount, const std::string& location, bool received) {
    // Just one of the two optional sides is filled, productsReceived or productsSpent. The other
    // stays empty, and that alone tells the direction.
    const Product coins{.items = {{.itemName = "coin", .itemType = "sort", .amount = amount}}};
    // The location serves as both ids, so they name a place in the game and not a single
    // transaction: two purchases at one location carry equal ids.
    Transaction transaction{.name = "coin", .type = "soft", .transactionID = location, .productID = location};
    (received ? transaction.productsReceived : transaction.productsSpent) = coins;
    return transaction;
}

// Serves coins earned and coins spent, which differ only in `received`. The mission data is that
// of the level in the context, and its attempt count is read from the preferences on each call.
void SendEconomy(int amount, const std::string& location, GA_LevelData& info, bool received) {
    const LevelMissionData& mission = info.MissionData();
    const ExtraData extraData{
        {"mission_data", AnalyticsParameters{{"mission_type", mission.MissionType},
                                             {"mission_name", mission.MissionName()},
                                             {"mission_id", mission.MissionID},
                                             {"mission_attempt", mission.MissionAttempt()}}}};
    const Transaction transaction = CoinTransaction(amount, location, received);
    // The ids are taken back out of the transaction, so the separate arguments cannot differ from
    // the record. NoValidation, as there is no store receipt on this path.
    TarselSdk::Current().EconomyEvent(transaction, transaction.productID, transaction.transactionID, location,
                                      extraData, ReceiptStatus::NoValidation);
}

}  // namespace

void TarselAnalyticServices::SendEventLog(const std::string& /*eventKey*/,
                                          const AnalyticsParameters& /*additionData*/) {}

void TarselAnalyticServices::MainLevelStarted(const std::string& /*levelType*/,
                                              const std::string& levelNumber,
                                              Ref<GA_LevelData> currentLevelInfo) {
    // The context is dereferenced at once, here and in the other handlers that use it, so an event
    // must not come with a null one.
    GA_LevelData& info = *currentLevelInfo;
    // The gameplay group is built by hand instead of by GameplayGroup, so a start carries the
    // target score without a time or a reached score.
    const ExtraData extraData{
        {"gameplay_data", AnalyticsParameters{{"target_score", info.GameplayData().TargetScore}}},
        {"economy_data", EconomyGroup(info, false)},
    };
    TarselSdk::Current().LevelStart(LevelRecord(levelNumber, info, true), extraData);
}

void TarselAnalyticServices::MainLevelStep(const std::string& /*levelType*/, const std::string& levelNumber,
                                           Ref<GA_LevelData> currentLevelInfo) {
    GA_LevelData& info = *currentLevelInfo;
    const ExtraData extraData = WithFailReason(dockFullReason, ProgressData(info, true));
    const LevelStepData step{
        .level = LevelRecord(levelNumber, info, true),
        .IsCalledExplicitly = true,
        .Reward = LevelReward(info),
    };
    TarselSdk::Current().LevelStep(step, extraData);
}

void TarselAnalyticServices::MainLevelFailed(const std::string& /*levelType*/, const std::string& levelNumber,
                                             Ref<GA_LevelData> currentLevelInfo) {
    GA_LevelData& info = *currentLevelInfo;
    // A lost level carries two reasons: the extra data takes GA_LevelData::FailReason, the
    // record's own FailReason the fixed dock text. Changing one leaves the other as it is.
    const ExtraData extraData = WithFailReason(GA_LevelData::FailReason, ProgressData(info, true));
    const LevelFailData fail{.level = LevelRecord(levelNumber, info, true), .FailReason = dockFullReason};
    TarselSdk::Current().LevelFail(fail, extraData);
}

// A won level goes without its attempt and without the coins spent.
void TarselAnalyticServices::MainLevelCompleted(const std::string& /*levelType*/,
                                                const std::string& levelNumber,
                                                Ref<GA_LevelData> currentLevelInfo) {
    GA_LevelData& info = *currentLevelInfo;
    const ExtraData extraData = ProgressData(info, false);
    const LevelCompleteData complete{.level = LevelRecord(levelNumber, info, false),
                                     .Reward = LevelReward(info)};
    TarselSdk::Current().LevelComplete(complete, extraData);
}

void TarselAnalyticServices::MainLevelAbandoned(const std::string& /*levelType*/,
                                                const std::string& /*levelNumber*/,
                                                Ref<GA_LevelData> /*currentLevelInfo*/) {}

void TarselAnalyticServices::GameStarted() {
    TarselSdk::Current().GameStart();
}

void TarselAnalyticServices::LogPowerupEvent(const std::string& powerUpName,
                                             Ref<GA_LevelData> currentLevelInfo) {
    // This event brings no level number, so the mission's id from the context is sent as text in
    // its place. The kit gets no extra data with it.
    const LevelMissionData& mission = currentLevelInfo->MissionData();
    TarselSdk::Current().PowerUpUsed(std::to_string(mission.MissionID), mission.MissionType,
                                     mission.MissionAttempt(), powerUpName, std::nullopt);
}

void TarselAnalyticServices::LogSourceEvent(CurrencyType /*currencyType*/, int amount,
                                            const std::string& location, const std::string& /*itemId*/,
                                            Ref<GA_LevelData> currentLevelInfo) {
    SendEconomy(amount, location, *currentLevelInfo, true);
}

// Spending 30 coins, passed as 30, arrives as amount 30 in productsSpent: the false marks the
// expense, and the sign of the amount is not touched.
void TarselAnalyticServices::LogSinkEvent(CurrencyType /*currencyType*/, int amount,
                                          const std::string& location, const std::string& /*itemId*/,
                                          Ref<GA_LevelData> currentLevelInfo) {
    SendEconomy(amount, location, *currentLevelInfo, false);
}

}  // namespace Carrowind
