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
#include "shell/audio/BGMPlay.h"
#include "shell/audio/ReferentialAudioSource.h"
#include "shell/audio/SceneSoundLibrary.h"
#include "shell/audio/SoundID.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/HapticResponse.h"
#include "shell/startup/GameManager.h"
#include "shell/ui/ConfettiParticleUI.h"
#include "shell/ui/ForceClickUI.h"
#include "shell/ui/MessageManager.h"

namespace {

void RegisterStartup(Engine::TypeRegistry& types) {
    using namespace VantorGames::GameManagement;

    types.Add<GameManager>();
}

void RegisterAudio(Engine::TypeRegistry& types) {
    using namespace VantorGames::Template;

    types.AddEnum<SFX, SoundIDAttribute>();
    types.AddEnum<GeneralSFX, SoundIDAttribute>();
    types.AddEnum<BGM, SoundIDAttribute>();
    types.Add<VantorGames::MixerVolumeControl, SoundLibrarySO, SoundManager, SceneSoundLibrary, BGMPlay,
              ReferentialSoundClip, ReferentialAudioSource>();
}

void RegisterHaptics(Engine::TypeRegistry& types) {
    types.Add<HapticManager, HapticResponse>();
}

void RegisterAds(Engine::TypeRegistry& types) {
    using namespace VantorGames::Monetization;

    types.AddEnum<AdvertisingEventCode, EventCodeAttribute>();
    types.Add<AdsManager, EditorAdsService, IronSourceAdsService, EngineAdsService, RVButtonBehavior,
              RVReadyStateHandle, InterstitialAdButton, ATTPermissionRequest>();
}

void RegisterUI(Engine::TypeRegistry& types) {
    using namespace VantorGames::UI;

    types.Add<MessageManager, ForceClickUI, ConfettiParticleUI>();
}

}  // namespace

void Shell::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterStartup(types);
    RegisterAudio(types);
    RegisterHaptics(types);
    RegisterAds(types);
    RegisterUI(types);
}
