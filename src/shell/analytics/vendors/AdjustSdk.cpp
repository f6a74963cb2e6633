/*
 * Holds the attribution kit in use, creating a recording one on first need. The recording one
 * queues tracking requests until Answer gives them all the same status.
 */
#include "shell/analytics/vendors/AdjustSdk.h"

#include <utility>

#include "engine/base/Static.h"

namespace VantorGames::Analytics {

void RecordingAdjustSdk::RequestTrackingAuthorizationWithCompletionHandler(
    std::function<void(int status)> completion, const std::string& sceneName) {
    requestSceneNames.push_back(sceneName);
    waiting.push_back(std::move(completion));
}

void RecordingAdjustSdk::Answer(int status) {
    // The queue is emptied before the first call, so a completion that asks again waits for the
    // next Answer.
    for (const auto& completion : std::exchange(waiting, {})) {
        completion(status);
    }
}

namespace AdjustSdk {
namespace {

Engine::Static<std::shared_ptr<IAdjustSdk>> current;

}  // namespace

void Use(std::shared_ptr<IAdjustSdk> sdk) {
    *current = std::move(sdk);
}

IAdjustSdk& Current() {
    if (!*current) {
        *current = std::make_shared<RecordingAdjustSdk>();
    }
    return **current;
}

}  // namespace AdjustSdk
}  // namespace VantorGames::Analytics
