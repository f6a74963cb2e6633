/*
 * Passes ad questions and requests to the linked service and, separately, freezes the game when an
 * ad event says that an ad has opened. The freeze hangs on the events and not on the requests, so
 * an ad that a service opens by itself stops the game too. PauseGame and ResumeGame share
 * isWatchingAd and the saved time scale. The service must be linked before any call is passed on.
 */
#include "shell/ads/AdsManager.h"

#include "core/events/GameEventHandler.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Time.h"
#include "engine/services/Haptics.h"
#include "shell/ads/AdvertisingEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::Monetization {

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Base<Singleton>();
    type.Field("mobileAdsService", &AdsManager::mobileAdsService);
    type.Field("isUseBannerAd", &AdsManager::isUseBannerAd);
    type.Operation("ShowBanner", &AdsManager::ShowBanner);
    type.Operation("HideBanner", &AdsManager::HideBanner);
}

bool AdsManager::HasInitialized() const {
    return mobileAdsService->HasInitialized();
}

bool AdsManager::IsReadyInterstitial() const {
    return mobileAdsService->IsReadyInterstitial();
}

bool AdsManager::IsReadyRewarded() const {
    return mobileAdsService->IsReadyRewarded();
}

bool AdsManager::IsReadyBanner() const {
    return mobileAdsService->IsReadyBanner();
}

void AdsManager::ShowInterstitialAd(AdsLocation location, Listener<> onCompleted,
                                    const std::vector<std::string>& parameters) {
    // The listener is moved on and not kept, so whether and when it runs is up to the service.
    mobileAdsService->ShowInterstitialAd(location, std::move(onCompleted), parameters);
}

void AdsManager::ShowRewardedAd(AdsLocation location, Listener<> onCompleted, Listener<> onFailed,
                                Listener<bool> onRVAvailable, const std::vector<std::string>& parameters) {
    mobileAdsService->ShowRewardedAd(location, std::move(onCompleted), std::move(onFailed),
                                     std::move(onRVAvailable), parameters);
}

void AdsManager::ShowBanner() {
    // The setting blocks showing alone; HideBanner below always goes through.
    if (isUseBannerAd) {
        mobileAdsService->ShowBanner();
    }
}

void AdsManager::HideBanner() {
    mobileAdsService->HideBanner();
}

void AdsManager::OnWake() {
    Singleton::OnWake();
    // Singleton::OnWake may have destroyed this object as a duplicate, which must not start a
    // banner routine of its own.
    if (IsDestroyed()) {
        return;
    }

    if (isUseBannerAd) {
        StartRoutine(ShowBannerWhenReady());
    }
}

// The subscriptions follow the enabled state, so a disabled manager does not react to ads.
void AdsManager::OnEnable() {
    GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAd, {this, &AdsManager::PauseGame});
    GameEventHandler::AddActionEvent(AdvertisingEventCode::OnCloseAd, {this, &AdsManager::ResumeGame});
}

void AdsManager::OnDisable() {
    GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnShowAd, {this, &AdsManager::PauseGame});
    GameEventHandler::RemoveActionEvent(AdvertisingEventCode::OnCloseAd, {this, &AdsManager::ResumeGame});
}

Routine AdsManager::ShowBannerWhenReady() {
    // Waits for as long as the service says no. With the plain AbstractAdsService, which is never
    // ready, the banner is never requested.
    co_await Until([this] { return IsReadyBanner(); });
    ShowBanner();
}

void AdsManager::PauseGame() {
    // A second ad that opens before the first has closed would otherwise take the frozen scale for the one
    // to go back to, and leave the game frozen for good.
    if (!isWatchingAd) {
        originTimeScale = Time::Scale();
    }
    // Set only after the test above has used the old value. With a scale of 1, the first ad saves
    // 1; a second one opening on top finds the flag set and does not save the 0 now in force.
    isWatchingAd = true;

    // Haptics are stopped and then released, so ResumeGame has to initialize them again and not
    // merely restart them.
    Haptics::Stop();
    Haptics::Release();
    Audio::SetPaused(true);
    Time::SetScale(0);
    Physics::SetAutoSimulation(false);
}

void AdsManager::ResumeGame() {
    isWatchingAd = false;
    Haptics::Initialize();
    Audio::SetPaused(false);
    // Restores the saved scale and not a fixed 1, so a game running at 0.5 when the ad opened
    // carries on at 0.5.
    Time::SetScale(originTimeScale);
    Physics::SetAutoSimulation(true);
}

}  // namespace VantorGames::Monetization
