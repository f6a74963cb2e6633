/*
 * Watches whether a rewarded ad can be had and raises an event at the start and at each change.
 * Enabling the component starts one routine, which alternates between the two events and sleeps in
 * between.
 */
#include "shell/ads/RVReadyStateHandle.h"

#include "engine/content/Type.h"
#include "shell/ads/AdsManager.h"

using namespace Engine;

namespace VantorGames::Monetization {
namespace {

bool IsRewardedReady() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    return ads && ads->IsReadyRewarded();
}

}  // namespace

void RVReadyStateHandle::Describe(Type<RVReadyStateHandle>& type) {
    type.Field("onRVReady", &RVReadyStateHandle::OnRVReady);
    type.Field("onRVNotReady", &RVReadyStateHandle::OnRVNotReady);
}

void RVReadyStateHandle::OnEnable() {
    // An earlier routine may still be waiting; left running, it would raise each event a second
    // time.
    watchRoutine.Stop();
    watchRoutine = StartRoutine(Watch());
}

Routine RVReadyStateHandle::Watch() {
    while (IsActiveAndEnabled()) {
        if (IsRewardedReady()) {
            OnRVReady.Invoke();
            // Waits for the opposite answer, so a state that lasts many frames raises its event
            // once.
            co_await Until([] { return !IsRewardedReady(); });
        } else {
            OnRVNotReady.Invoke();
            co_await Until(IsRewardedReady);
        }
    }
}

}  // namespace VantorGames::Monetization
