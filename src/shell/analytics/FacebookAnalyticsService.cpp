/*
 * Starts the Facebook kit on waking and sends events to it. Level events and keyed events all pass
 * through FBLog, which starts a separate task for each, so callers return without waiting for the
 * kit.
 */
#include "shell/analytics/FacebookAnalyticsService.h"

#include <fmt/format.h>

#include "engine/routines/Time.h"
#include "shell/analytics/vendors/FacebookSdk.h"

using namespace Engine;

namespace VantorGames::Analytics {

void FacebookAnalyticsService::LevelAchieved(int levelIndex) {
    logger.Log(fmt::format("FB Log: level achieved {}", levelIndex));
    FBLog("fb_mobile_level_achieved", {{"fb_level", levelIndex}});
}

void FacebookAnalyticsService::LevelStarted(int levelIndex) {
    logger.Log(fmt::format("FB Log: level started {}", levelIndex));
    FBLog("level_started", {{"fb_level", levelIndex}});
}

void FacebookAnalyticsService::SendEventLog(const std::string& eventKey,
                                            const AnalyticsParameters& additionData) {
    FBLog(eventKey, additionData);
}

void FacebookAnalyticsService::OnWake() {
    IFacebookSdk& sdk = FacebookSdk::Current();
    // Init is only for a kit that isn't running yet; one that is gets activated directly, as
    // HandleInitComplete would do.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        sdk.Init(&FacebookAnalyticsService::HandleInitComplete, &FacebookAnalyticsService::HandleHide);
    }
}

void FacebookAnalyticsService::HandleInitComplete() {
    IFacebookSdk& sdk = FacebookSdk::Current();
    // Completion doesn't mean success, so the state is asked again before activating.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FacebookAnalyticsService::HandleHide(bool isGameShown) {
    // Game time stops at scale 0 while the game is hidden.
    Time::SetScale(isGameShown ? 1 : 0);
}

void FacebookAnalyticsService::FBLog(std::string key, AnalyticsParameters parameters) {
    // Nobody waits for the send: it runs by itself, and goes with the service.
    StartTask(this, SendWhenReady(std::move(key), std::move(parameters)));
}

// Key and parameters are taken by value, so they live in the coroutine across its waits;
// references could outlast the caller's strings.
Routine FacebookAnalyticsService::SendWhenReady(std::string key, AnalyticsParameters parameters) {
    logger.Log("FB Log attempt: " + key);
    // Tested before the first wait, so with a kit that is ready the event isn't held back a frame.
    while (!FacebookSdk::Current().IsInitialized()) {
        co_await NextFrame();
    }

    logger.Log("FB Log: " + key);
    FacebookSdk::Current().LogAppEvent(key, std::nullopt, parameters);
    co_await NextFrame();
}

}  // namespace VantorGames::Analytics
