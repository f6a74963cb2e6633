#include "shell/RegisterTypes.h"

#include "engine/content/Type.h"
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

}  // namespace

void Shell::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterStartup(types);
    RegisterAudio(types);
    RegisterHaptics(types);
}
