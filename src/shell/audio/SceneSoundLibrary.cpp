/*
 * Registers a scene's sound libraries with the SoundManager, at start or, with selfInitialize off,
 * when Initialize is called. Destruction takes them back.
 */
#include "shell/audio/SceneSoundLibrary.h"

#include "shell/audio/SoundManager.h"

using namespace Engine;

namespace VantorGames::Template {

void SceneSoundLibrary::Describe(Type<SceneSoundLibrary>& type) {
    type.Field("selfInitialize", &SceneSoundLibrary::m_SelfInitialize);
    type.Field("sceneSFXLibrarySO", &SceneSoundLibrary::m_SceneSFXLibrarySO);
    type.Field("sceneBGMLibrarySO", &SceneSoundLibrary::m_SceneBGMLibrarySO);
    type.Operation("Initialize", &SceneSoundLibrary::Initialize);
}

void SceneSoundLibrary::Initialize() {
    // Without a manager nothing is registered, and no later attempt is made from here.
    if (const auto manager = SoundManager::Instance()) {
        manager->AddSceneSoundLibrary(this);
    }
}

void SceneSoundLibrary::OnStart() {
    if (m_SelfInitialize) {
        Initialize();
    }
}

void SceneSoundLibrary::OnDestroy() {
    if (const auto manager = SoundManager::Instance()) {
        manager->RemoveSceneSoundLibrary(this);
    }
}

}  // namespace VantorGames::Template
