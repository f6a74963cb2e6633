#include "shell/RegisterTypes.h"

#include "engine/content/Type.h"
#include "shell/analytics/AdjustAnalyticsService.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/AppMetricaAnalyticsService.h"
#include "shell/analytics/AppsflyerAnalyticsService.h"
#include "shell/analytics/EngineAnalyticsService.h"
#include "shell/analytics/FacebookAnalyticsService.h"
#include "shell/analytics/FlurryAnalyticsService.h"
#include "shell/analytics/GameAnalyticsService.h"
#include "shell/audio/BGMPlay.h"
#include "shell/audio/ReferentialAudioSource.h"
#include "shell/audio/SceneSoundLibrary.h"
#include "shell/audio/SoundID.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/HapticResponse.h"
#include "shell/startup/GameManager.h"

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

void RegisterAnalytics(Engine::TypeRegistry& types) {
    using namespace VantorGames::Analytics;

    types.Add<AnalyticsManager, AdjustAnalyticsService, AppMetricaAnalyticsService, AppsflyerAnalyticsService,
              FacebookAnalyticsService, FlurryAnalyticsService, GameAnalyticsService,
              EngineAnalyticsService>();
}

}  // namespace

void Shell::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterStartup(types);
    RegisterAudio(types);
    RegisterHaptics(types);
    RegisterAnalytics(types);
}
