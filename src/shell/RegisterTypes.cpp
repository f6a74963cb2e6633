/*
 * Hands the shell's classes and enums to the engine's type registry, with one helper for each area
 * of the shell. RegisterTypes calls the helpers in turn and passes the same registry to each; they
 * keep no state and return nothing. Classes go through Add, which takes a whole list at once,
 * while enums go through AddEnum one at a time, some of them with an attribute type beside them.
 */
#include "shell/RegisterTypes.h"

#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "shell/ads/ATTPermissionRequest.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdvertisingEventCode.h"
#include "shell/ads/EditorAdsService.h"
#include "shell/ads/InterstitialAdButton.h"
#include "shell/ads/NetworkAdsServices.h"
#include "shell/ads/RVButtonBehavior.h"
#include "shell/ads/RVReadyStateHandle.h"
#include "shell/analytics/AdjustAnalyticsService.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/AppMetricaAnalyticsService.h"
#include "shell/analytics/AppsflyerAnalyticsService.h"
#include "shell/analytics/EngineAnalyticsService.h"
#include "shell/analytics/FacebookAnalyticsService.h"
#include "shell/analytics/FlurryAnalyticsService.h"
#include "shell/analytics/GameAnalyticsService.h"
#include "shell/audio/BGMPlay.h"
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/ReferentialAudioSource.h"
#include "shell/audio/SceneSoundLibrary.h"
#include "shell/audio/SoundID.h"
#include "shell/audio/SoundManager.h"
#include "shell/economy/CurrencyDictionarySO.h"
#include "shell/economy/CurrencyEmitterConfigSO.h"
#include "shell/economy/CurrencyExchangePopupEventCode.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencyUI.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/economy/MainCurrencyUI.h"
#include "shell/economy/ResourceLocationProvider.h"
#include "shell/economy/TestCurrecyEmitter.h"
#include "shell/haptics/HapticResponse.h"
#include "shell/home/DockerButton.h"
#include "shell/home/DockerController.h"
#include "shell/home/DockerTab.h"
#include "shell/home/HomeEventCode.h"
#include "shell/home/SettingsMenuContainer.h"
#include "shell/home/SettingsMenuToggleButton.h"
#include "shell/home/URLButton.h"
#include "shell/levelloop/BaseLevelController.h"
#include "shell/levelloop/CW_GameController.h"
#include "shell/levelloop/CW_LevelAsset.h"
#include "shell/levelloop/CustomLevelStorage.h"
#include "shell/levelloop/CustomStateBasedGameLoopManager.h"
#include "shell/levelloop/CustomStateGameController.h"
#include "shell/levelloop/PrefabBasedLevelAsset.h"
#include "shell/startup/GameManager.h"
#include "shell/startup/LoadingScreen.h"
#include "shell/startup/SceneManagementEventCode.h"
#include "shell/startup/SceneManager.h"
#include "shell/startup/SceneNavigator.h"
#include "shell/ui/ConfettiParticleUI.h"
#include "shell/ui/ForceClickUI.h"
#include "shell/ui/MessageManager.h"

namespace {

// The using directive stays inside the function, here and in the helpers below, so that the short
// names of one area cannot clash with those of another.
void RegisterStartup(Engine::TypeRegistry& types) {
    using namespace VantorGames::GameManagement;

    types.Add<GameManager, SceneManager, SceneNavigator, LoadingScreen>();
    // EventCodeAttribute accompanies the enums whose values serve as event codes. The home,
    // economy and ads helpers pass it for theirs as well.
    types.AddEnum<SceneManagementEventCode, EventCodeAttribute>();
}

void RegisterLevelLoop(Engine::TypeRegistry& types) {
    using namespace VantorGames;

    types.Add<LevelController, BaseLevelController, PrefabBasedLevelAsset, LevelStorage,
              StateGameController>();
    // CustomStateGameController is declared outside any namespace, which is how UIManager refers
    // to it, so this name does not depend on the directive above.
    types.Add<CustomLevelStorage, CustomStateGameController, CustomStateBasedGameLoopManager, CW_LevelAsset,
              CW_GameController>();
}

// The three sound enums carry SoundIDAttribute where the event enums carry EventCodeAttribute:
// their values identify sounds and are not events to subscribe to.
void RegisterAudio(Engine::TypeRegistry& types) {
    using namespace VantorGames::Template;

    types.AddEnum<SFX, SoundIDAttribute>();
    types.AddEnum<GeneralSFX, SoundIDAttribute>();
    types.AddEnum<BGM, SoundIDAttribute>();
    // MixerVolumeControl is written with its namespace because the directive above opens Template
    // alone, not the VantorGames namespace around it.
    types.Add<VantorGames::MixerVolumeControl, SoundLibrarySO, SoundManager, SceneSoundLibrary, BGMPlay,
              ReferentialSoundClip, ReferentialAudioSource, ButtonClickSound>();
}

// Both names are found without a using directive, so this helper has none.
void RegisterHaptics(Engine::TypeRegistry& types) {
    types.Add<HapticManager, HapticResponse>();
}

// Lists the manager together with all the services it is registered beside. Nothing here chooses
// which of them a scene uses.
void RegisterAnalytics(Engine::TypeRegistry& types) {
    using namespace VantorGames::Analytics;

    types.Add<AnalyticsManager, AdjustAnalyticsService, AppMetricaAnalyticsService, AppsflyerAnalyticsService,
              FacebookAnalyticsService, FlurryAnalyticsService, GameAnalyticsService,
              EngineAnalyticsService>();
}

void RegisterHome(Engine::TypeRegistry& types) {
    using namespace VantorGames::Home;

    types.AddEnum<HomeEventCode, EventCodeAttribute>();
    types.Add<DockerButton, DockerController, DockerTab, SettingsMenuContainer, SettingsMenuToggleButton,
              URLButton>();
}

void RegisterEconomy(Engine::TypeRegistry& types) {
    // CurrencyType and ResourceLocation go in without an attribute, as plain values. The two enums
    // after them are event codes and need theirs.
    types.AddEnum<CurrencyType>();
    types.AddEnum<ResourceLocation>();
    types.AddEnum<EconomyEventCode, EventCodeAttribute>();
    types.AddEnum<CurrencyExchangePopupEventCode, EventCodeAttribute>();
    types.Add<ResourceLocationProvider, CurrencySO, CurrencyDictionarySO, CurrencyEmitterConfigSO,
              CurrencyIconsEmitter, CurrencyManager, CurrencyUI, MainCurrencyUI, TestCurrecyEmitter>();
}

void RegisterAds(Engine::TypeRegistry& types) {
    using namespace VantorGames::Monetization;

    types.AddEnum<AdvertisingEventCode, EventCodeAttribute>();
    // AbstractAdsService and AbstractMobileAdsService are not in this list. The second names the
    // first as its base in its own Describe, and its pure virtual Initialize means that no object
    // of that exact type can exist.
    types.Add<AdsManager, EditorAdsService, IronSourceAdsService, EngineAdsService, RVButtonBehavior,
              RVReadyStateHandle, InterstitialAdButton, ATTPermissionRequest>();
}

void RegisterUI(Engine::TypeRegistry& types) {
    using namespace VantorGames::UI;

    types.Add<MessageManager, ForceClickUI, ConfettiParticleUI>();
}

}  // namespace

// To add a type, include its header above and name it in the helper for its area. A new helper
// must also be called here: one left out would still compile, and its types would simply be absent
// from the registry.
void Shell::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterStartup(types);
    RegisterLevelLoop(types);
    RegisterAudio(types);
    RegisterHaptics(types);
    RegisterAnalytics(types);
    RegisterHome(types);
    RegisterEconomy(types);
    RegisterAds(types);
    RegisterUI(types);
}
