/*
 * Drives a level's analytics by hand and turns what reaches the recording kit into lines of text
 * that tests can compare. The constructor puts the recorder in place, loads the level and runs a
 * frame; Sent() then empties the recording and renders each call through Describe and the Text
 * overloads. The level methods raise a bus code first and then the matching level event, since the
 * event reads mission data that the code has just updated.
 */
#include "puzzle/analytics/AnalyticsFixture.h"

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/analytics/MainLevelEvent.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using namespace Carrowind;
using namespace Carrowind::Tarsel;
using Quenloft::Events::GameEventHandler;
using VantorGames::Analytics::AnalyticsManager;
using VantorGames::Analytics::AnalyticsParameters;

namespace {

// Tries a string, then a nested group, and reads whatever is left as an int.
std::string Text(const Value& value) {
    if (const auto text = value.TryGet<std::string>()) {
        return *text;
    }
    // Groups call this function again for their entries, so nesting of any depth is written out,
    // for example {a=1 b={c=2}}.
    if (const auto group = value.TryGet<AnalyticsParameters>()) {
        std::string entries;
        for (const auto& [name, entry] : *group) {
            entries += fmt::format("{}{}={}", entries.empty() ? "" : " ", name, Text(entry));
        }
        return "{" + entries + "}";
    }
    return std::to_string(value.Get<int>());
}

// The bar is written even when there are no entries, so empty data gives " |" and stays distinct
// from the " | none" of a power-up call without data.
std::string Text(const ExtraData& extraData) {
    std::string text = " |";
    for (const auto& [name, value] : extraData) {
        text += fmt::format(" {}={}", name, Text(value));
    }
    return text;
}

// Attempt and tutorial are optional; a dash marks one that was not given, which keeps it apart
// from 0 or false.
std::string Text(const LevelData& level) {
    return fmt::format("{} {} {} attempt={} tutorial={}", level.MissionType, level.MissionName,
                       level.LevelNum, level.AttemptNum ? std::to_string(*level.AttemptNum) : "-",
                       level.IsTutorial ? (*level.IsTutorial ? "true" : "false") : "-");
}

std::string Text(const Reward& reward) {
    return fmt::format("reward={}/{}/{}", reward.name, reward.type, reward.amount);
}

// No product gives a dash, while a product without items gives an empty text. Items follow each
// other without a separator, as in [a/b/1][c/d/2].
std::string Text(const std::optional<Product>& product) {
    if (!product) {
        return "-";
    }
    std::string items;
    for (const ProductItem& item : product->items) {
        items += fmt::format("[{}/{}/{}]", item.itemName, item.itemType, item.amount);
    }
    return items;
}

// The visitor for the recorded calls, with one overload for each kind. std::visit needs an
// overload for every alternative, so a new kind of call does not compile until it is described
// here.
struct Describe {
    std::string operator()(const RecordingTarselSdk::GameStartCall&) const { return "game_start"; }

    std::string operator()(const RecordingTarselSdk::LevelStartCall& call) const {
        return "level_start " + Text(call.level) + Text(call.extraData);
    }

    std::string operator()(const RecordingTarselSdk::LevelStepCall& call) const {
        return fmt::format("level_step {} explicit={} {}{}", Text(call.step.level),
                           call.step.IsCalledExplicitly, Text(call.step.Reward), Text(call.extraData));
    }

    std::string operator()(const RecordingTarselSdk::LevelCompleteCall& call) const {
        return fmt::format("level_complete {} {}{}", Text(call.complete.level), Text(call.complete.Reward),
                           Text(call.extraData));
    }

    std::string operator()(const RecordingTarselSdk::LevelFailCall& call) const {
        return fmt::format("level_fail {} reason={}{}", Text(call.fail.level), call.fail.FailReason,
                           Text(call.extraData));
    }

    std::string operator()(const RecordingTarselSdk::PowerUpUsedCall& call) const {
        return fmt::format("power_up {} {} {} {}{}", call.missionId, call.missionType, call.missionAttempt,
                           call.powerUpName, call.extraData ? Text(*call.extraData) : " | none");
    }

    // The transaction holds ids of its own, written as ids=transaction/product; the product and
    // transaction fields after them are the separate arguments of the call, so a mismatch between
    // the two shows in the line.
    std::string operator()(const RecordingTarselSdk::EconomyEventCall& call) const {
        const Transaction& transaction = call.transaction;
        return fmt::format(
            "economy {}/{} received={} spent={} ids={}/{} product={} transaction={} location={} "
            "receipt={}{}",
            transaction.name, transaction.type, Text(transaction.productsReceived),
            Text(transaction.productsSpent), transaction.transactionID, transaction.productID, call.productId,
            call.transactionId, call.purchaseLocation, NameOf(call.receiptStatus), Text(call.extraData));
    }
};

}  // namespace

AnalyticsFixture::AnalyticsFixture(std::function<void(TypeRegistry&)> registerMore)
    : game(std::move(registerMore)) {
    // The recorder goes in before the level is created and the first frame runs, so that calls
    // made during either are caught.
    TarselSdk::Use(publisher);
    context = Instantiate(Content::Load<SceneObject>("levels/analytics"))->GetComponent<GA_LevelData>();
    coins = Content::Load<CurrencySO>("currencies/coins");
    levelIndex = Content::Load<PPrefIntVariable>("progress/achieved-level");
    game.Step();
    // Taking the launch calls out here leaves the recording empty, and a test's first Sent() holds
    // only what the test itself caused.
    sentAtLaunch = Sent();
}

std::vector<std::string> AnalyticsFixture::Sent() {
    std::vector<std::string> sent;
    // The exchange hands over the calls and leaves an empty list behind, so each call is reported
    // once. The range-based loop keeps the list alive until it ends.
    for (const RecordingTarselSdk::Call& call : std::exchange(publisher->calls, {})) {
        sent.push_back(std::visit(Describe{}, call));
    }
    return sent;
}

namespace {

// Reads the current context on each call, so after a start it gives the mission that the start has
// just taken.
std::string MissionNumber() {
    return std::to_string(GA_LevelData::Instance()->MissionData().MissionID);
}

const std::string& MissionType() {
    return GA_LevelData::Instance()->MissionData().MissionType;
}

}  // namespace

void AnalyticsFixture::StartLevel(int stageCount, int reward) {
    // This must come before the level event: the context takes its mission and attempt from this
    // code, and the arguments below are read from the context.
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnStartLevel, {stageCount, reward});
    MainLevelEvent::MainLevelStarted(AnalyticsManager::Instance(), MissionType(), MissionNumber(),
                                     GA_LevelData::Instance());
}

void AnalyticsFixture::ClearStage(int newStage) {
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnUpdateStage, {newStage});
    MainLevelEvent::MainLevelStep(AnalyticsManager::Instance(), MissionType(), MissionNumber(),
                                  GA_LevelData::Instance());
}

void AnalyticsFixture::WinLevel(int winReward) {
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {true});
    // The reward is raised after the end code and before the completed event, so the economy line
    // can be checked in its place among the level's lines.
    GameEventHandler::Invoke(EconomyEventCode::AcquireResource,
                             {CurrencyType::Standard, winReward, ResourceLocation::None, std::string()});
    MainLevelEvent::MainLevelCompleted(AnalyticsManager::Instance(), MissionType(), MissionNumber(),
                                       GA_LevelData::Instance());
}

void AnalyticsFixture::LoseLevel() {
    GameEventHandler::Invoke(CW_LevelControllerEventCode::OnEndLevel, {false});
    MainLevelEvent::MainLevelFailed(AnalyticsManager::Instance(), MissionType(), MissionNumber(),
                                    GA_LevelData::Instance());
}

// A power-up has no level event of its own; the bus code alone has to lead to the call.
void AnalyticsFixture::UsePowerUp(PowerUpType type) {
    GameEventHandler::Invoke(PowerUpEventCode::OnUsePowerUp, {type});
}
