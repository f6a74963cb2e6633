/*
 * Holds the social kit in use, creating on first need a recording one that keeps its events in
 * memory. There, Init stores both callbacks and finishes through FinishInit, at once or when told
 * to.
 */
#include "shell/analytics/vendors/FacebookSdk.h"

#include <utility>

#include "engine/base/Static.h"

namespace VantorGames::Analytics {

void RecordingFacebookSdk::Init(std::function<void()> onInitComplete, HideCallback onHide) {
    ++initCount;
    hideCallback = std::move(onHide);
    pendingInitCallback = std::move(onInitComplete);
    if (!holdsInit) {
        FinishInit(true);
    }
}

void RecordingFacebookSdk::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                       const AnalyticsParameters& parameters) {
    // Nobody may ever read them, and a game runs for hours.
    if (appEvents.size() >= keptEvents) {
        // With 200 events kept, the oldest goes before the new one is added, so the count stays at
        // 200.
        appEvents.erase(appEvents.begin());
    }
    appEvents.push_back({eventName, valueToSum, parameters});
}

void RecordingFacebookSdk::FinishInit(bool succeeds) {
    isInitialized = succeeds;
    // Taken out before the call, so a second FinishInit does not repeat it and the callback may
    // itself call Init.
    if (const auto callback = std::exchange(pendingInitCallback, nullptr)) {
        callback();
    }
}

void RecordingFacebookSdk::SetGameShown(bool isGameShown) {
    if (hideCallback) {
        hideCallback(isGameShown);
    }
}

namespace FacebookSdk {
namespace {

Engine::Static<std::shared_ptr<IFacebookSdk>> current;

}  // namespace

void Use(std::shared_ptr<IFacebookSdk> sdk) {
    *current = std::move(sdk);
}

IFacebookSdk& Current() {
    if (!*current) {
        *current = std::make_shared<RecordingFacebookSdk>();
    }
    return **current;
}

}  // namespace FacebookSdk
}  // namespace VantorGames::Analytics
