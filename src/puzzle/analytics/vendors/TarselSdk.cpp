/*
 * Records kit calls in memory and holds the kit in use. The methods of RecordingTarselSdk copy
 * their arguments into the matching call struct and hand it to Keep, which bounds the list.
 * Callers get their kit from Current, which makes a recording one when none is set, so another kit
 * has to be installed with Use before the first event if it is to receive them all.
 */
#include "puzzle/analytics/vendors/TarselSdk.h"

#include <utility>

#include "engine/base/Static.h"

namespace Carrowind::Tarsel {

// Room is made before adding, so the list never outgrows keptCalls through here: at 200 the oldest
// call goes and the new one becomes the 200th.
void RecordingTarselSdk::Keep(Call call) {
    // Nobody may ever read them, and a game runs for hours.
    if (calls.size() >= keptCalls) {
        calls.erase(calls.begin());
    }
    calls.push_back(std::move(call));
}

void RecordingTarselSdk::GameStart() {
    Keep(GameStartCall{});
}

void RecordingTarselSdk::LevelStart(const LevelData& level, const ExtraData& extraData) {
    Keep(LevelStartCall{level, extraData});
}

void RecordingTarselSdk::LevelStep(const LevelStepData& step, const ExtraData& extraData) {
    Keep(LevelStepCall{step, extraData});
}

void RecordingTarselSdk::LevelComplete(const LevelCompleteData& complete, const ExtraData& extraData) {
    Keep(LevelCompleteCall{complete, extraData});
}

void RecordingTarselSdk::LevelFail(const LevelFailData& fail, const ExtraData& extraData) {
    Keep(LevelFailCall{fail, extraData});
}

void RecordingTarselSdk::PowerUpUsed(const std::string& missionId, const std::string& missionType,
                                     int missionAttempt, const std::string& powerUpName,
                                     const std::optional<ExtraData>& extraData) {
    Keep(PowerUpUsedCall{missionId, missionType, missionAttempt, powerUpName, extraData});
}

void RecordingTarselSdk::EconomyEvent(const Transaction& transaction, const std::string& productId,
                                      const std::string& transactionId, const std::string& purchaseLocation,
                                      const ExtraData& extraData, ReceiptStatus receiptStatus) {
    Keep(EconomyEventCall{transaction, productId, transactionId, purchaseLocation, extraData, receiptStatus});
}

namespace TarselSdk {
namespace {

Engine::Static<std::shared_ptr<ITarselSdk>> current;

}  // namespace

void Use(std::shared_ptr<ITarselSdk> sdk) {
    *current = std::move(sdk);
}

// After Use with null, the next call here makes a fresh recorder. The reference does not own the
// kit, so fetch it anew for each call instead of keeping it across a Use.
ITarselSdk& Current() {
    if (!*current) {
        *current = std::make_shared<RecordingTarselSdk>();
    }
    return **current;
}

}  // namespace TarselSdk
}  // namespace Carrowind::Tarsel
