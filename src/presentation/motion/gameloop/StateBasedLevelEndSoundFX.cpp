/*
 * Plays the win or the lose sound when the level loop reports that the game has ended. The handler
 * is added to the loop on waking and removed on destruction, both through the same lookup of the
 * loop.
 */
#include "presentation/motion/gameloop/StateBasedLevelEndSoundFX.h"

#include "engine/content/Type.h"
#include "presentation/motion/gameloop/LevelOutcome.h"

using namespace Engine;

namespace VantorGames::Template {

void StateBasedLevelEndSoundFX::Describe(Type<StateBasedLevelEndSoundFX>& type) {
    type.Field("gameController", &StateBasedLevelEndSoundFX::_gameController);
    type.Field("winSound", &StateBasedLevelEndSoundFX::winSound);
    type.Field("loseSound", &StateBasedLevelEndSoundFX::loseSound);
}

// Looks on this object only while no loop is held, and keeps what it finds for later calls.
Ref<StateGameController> StateBasedLevelEndSoundFX::gameController() {
    if (!_gameController) {
        _gameController = GetComponent<StateGameController>();
    }
    return _gameController;
}

void StateBasedLevelEndSoundFX::OnWake() {
    gameController()->StateChanged.Add({this, &StateBasedLevelEndSoundFX::OnStateChanged});
}

void StateBasedLevelEndSoundFX::OnDestroy() {
    // There may be no loop to leave, when none was given and none is found on this object.
    if (const Ref<StateGameController> loop = gameController()) {
        loop->StateChanged.Remove({this, &StateBasedLevelEndSoundFX::OnStateChanged});
    }
}

void StateBasedLevelEndSoundFX::OnStateChanged() {
    const std::optional<bool> won = LevelWasWon(*gameController());
    // A missing result stays silent; without this check the dereference below would read an empty
    // optional.
    if (gameController()->CurrentState() != StateGameController::State::GameEnded || !won) {
        return;
    }
    // Either sound may be left unset, and that outcome is then silent.
    if (const Ref<AudioSource> sound = *won ? winSound : loseSound) {
        sound->Play();
    }
}

}  // namespace VantorGames::Template
