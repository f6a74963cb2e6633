#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shell/audio/SoundLibrarySO.h"

namespace VantorGames::Template {

/// Lends the sound manager a scene's own libraries for as long as it exists.
class SceneSoundLibrary : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneSoundLibrary>& type);

    const std::vector<Engine::Ref<SoundLibrarySO>>& SFXLibraries() const { return m_SceneSFXLibrarySO; }
    const std::vector<Engine::Ref<SoundLibrarySO>>& BGMLibraries() const { return m_SceneBGMLibrarySO; }

    void Initialize();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_SelfInitialize = true;
    std::vector<Engine::Ref<SoundLibrarySO>> m_SceneSFXLibrarySO;
    std::vector<Engine::Ref<SoundLibrarySO>> m_SceneBGMLibrarySO;
};

}  // namespace VantorGames::Template
