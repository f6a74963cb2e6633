#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Plays one sound when a level is won and another when it is lost.
class StateBasedLevelEndSoundFX : public Engine::Component {
public:
    static void Describe(Engine::Type<StateBasedLevelEndSoundFX>& type);

    /// The one given, or else the level loop on the same object.
    Engine::Ref<StateGameController> gameController();

    void OnStateChanged();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<StateGameController> _gameController;
    Engine::Ref<Engine::AudioSource> winSound;
    Engine::Ref<Engine::AudioSource> loseSound;
};

}  // namespace VantorGames::Template
