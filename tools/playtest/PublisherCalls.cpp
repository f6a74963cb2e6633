/*
 * Drains the calls that the recording analytics kit has stored and turns each into a JSON object.
 * TakePublisherCalls visits each stored variant with Describe, whose overloads build the fields
 * from the ToJson helpers and hand them to Call for the common heading. Taking the calls empties
 * the recorder, so each call is handed out once.
 */
#include "playtest/PublisherCalls.h"

#include <utility>
#include <variant>

#include "engine/base/Enum.h"
#include "puzzle/analytics/vendors/TarselSdk.h"

using namespace Carrowind::Tarsel;

namespace Playtest {
namespace {

Json ToJson(const ExtraData& extraData) {
    Json entries = Json::object();
    for (const auto& [name, value] : extraData) {
        // Qualified, because the overloads in this unnamed namespace hide the one for engine
        // values that Report.h declares.
        entries[name] = Playtest::ToJson(value);
    }
    return entries;
}

// The step, complete and fail calls add their own fields to this record. An optional field that is
// not set is left out, not written as null.
Json ToJson(const LevelData& level) {
    Json record = {
        {"MissionType", level.MissionType}, {"MissionName", level.MissionName}, {"LevelNum", level.LevelNum}};
    if (level.AttemptNum) {
        record["AttemptNum"] = *level.AttemptNum;
    }
    if (level.IsTutorial) {
        record["IsTutorial"] = *level.IsTutorial;
    }
    return record;
}

Json ToJson(const Reward& reward) {
    return {{"name", reward.name}, {"type", reward.type}, {"amount", reward.amount}};
}

// No product gives null, while a product without items gives an empty array, so the two can be
// told apart in the output.
Json ToJson(const std::optional<Product>& product) {
    if (!product) {
        return nullptr;
    }
    Json items = Json::array();
    for (const ProductItem& item : product->items) {
        items.push_back({{"itemName", item.itemName}, {"itemType", item.itemType}, {"amount", item.amount}});
    }
    return items;
}

// The heading goes in first and the ordered JSON keeps it in front. update overwrites equal keys,
// so no call may have a top-level field named event, kit or name; a transaction's own name is
// therefore nested under "transaction".
Json Call(const char* name, Json fields) {
    Json call = {{"event", "analytics"}, {"kit", "publisher"}, {"name", name}};
    call.update(fields);
    return call;
}

// One overload for each kind of recorded call. std::visit needs them all: a kind added to the
// variant without an overload here does not compile.
struct Describe {
    Json operator()(const RecordingTarselSdk::GameStartCall&) const {
        // An empty object rather than a default Json, which is null and would make update throw.
        return Call("game_start", Json::object());
    }

    Json operator()(const RecordingTarselSdk::LevelStartCall& call) const {
        return Call("level_start", {{"level", ToJson(call.level)}, {"extra", ToJson(call.extraData)}});
    }

    Json operator()(const RecordingTarselSdk::LevelStepCall& call) const {
        Json level = ToJson(call.step.level);
        level["IsCalledExplicitly"] = call.step.IsCalledExplicitly;
        level["Reward"] = ToJson(call.step.Reward);
        return Call("level_step", {{"level", level}, {"extra", ToJson(call.extraData)}});
    }

    Json operator()(const RecordingTarselSdk::LevelCompleteCall& call) const {
        Json level = ToJson(call.complete.level);
        level["Reward"] = ToJson(call.complete.Reward);
        return Call("level_complete", {{"level", level}, {"extra", ToJson(call.extraData)}});
    }

    Json operator()(const RecordingTarselSdk::LevelFailCall& call) const {
        Json level = ToJson(call.fail.level);
        level["FailReason"] = call.fail.FailReason;
        return Call("level_fail", {{"level", level}, {"extra", ToJson(call.extraData)}});
    }

    Json operator()(const RecordingTarselSdk::PowerUpUsedCall& call) const {
        // Extra data is optional for this call alone, and null stands for its absence.
        return Call("power_up_used", {{"missionId", call.missionId},
                                      {"missionType", call.missionType},
                                      {"missionAttempt", call.missionAttempt},
                                      {"powerUpName", call.powerUpName},
                                      {"extra", call.extraData ? ToJson(*call.extraData) : Json()}});
    }

    Json operator()(const RecordingTarselSdk::EconomyEventCall& call) const {
        const Transaction& transaction = call.transaction;
        // The record and the call each carry a product and a transaction identifier, under keys
        // that differ only in case. Both pairs are written, one nested and one at the top level.
        const Json record = {{"name", transaction.name},
                             {"type", transaction.type},
                             {"productsReceived", ToJson(transaction.productsReceived)},
                             {"productsSpent", ToJson(transaction.productsSpent)},
                             {"transactionID", transaction.transactionID},
                             {"productID", transaction.productID}};
        return Call("economy", {{"transaction", record},
                                {"productId", call.productId},
                                {"transactionId", call.transactionId},
                                {"purchaseLocation", call.purchaseLocation},
                                {"extra", ToJson(call.extraData)},
                                {"receiptStatus", Engine::NameOf(call.receiptStatus)}});
    }
};

}  // namespace

std::vector<Json> TakePublisherCalls() {
    // With any other kit in place the cast gives null, and the result is an empty list rather than
    // an error.
    auto* const publisher = dynamic_cast<RecordingTarselSdk*>(&TarselSdk::Current());
    if (!publisher) {
        return {};
    }

    std::vector<Json> calls;
    // exchange leaves an empty list in the recorder and gives the old one to the loop, so a second
    // take straight afterwards returns nothing.
    for (const RecordingTarselSdk::Call& call : std::exchange(publisher->calls, {})) {
        calls.push_back(std::visit(Describe{}, call));
    }
    return calls;
}

}  // namespace Playtest
