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
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/ReferentialAudioSource.h"
#include "shell/audio/SceneSoundLibrary.h"
#include "shell/audio/SoundID.h"
#include "shell/audio/SoundManager.h"
#include "shell/haptics/HapticResponse.h"
#include "shell/home/DockerButton.h"
#include "shell/home/DockerController.h"
#include "shell/home/DockerTab.h"
#include "shell/home/SettingsMenuContainer.h"
#include "shell/home/SettingsMenuToggleButton.h"
#include "shell/home/URLButton.h"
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
              ReferentialSoundClip, ReferentialAudioSource, ButtonClickSound>();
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

void RegisterHome(Engine::TypeRegistry& types) {
    using namespace VantorGames::Home;

    types.Add<DockerButton, DockerController, DockerTab, SettingsMenuContainer, SettingsMenuToggleButton,
              URLButton>();
}

}  // namespace

void Shell::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterStartup(types);
    RegisterAudio(types);
    RegisterHaptics(types);
    RegisterAnalytics(types);
    RegisterHome(types);
}
