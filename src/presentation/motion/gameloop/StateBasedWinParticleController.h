#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Plays a particle effect when a level is won.
class StateBasedWinParticleController : public Engine::Component {
public:
    static void Describe(Engine::Type<StateBasedWinParticleController>& type);

protected:
    void OnWake() override;

private:
    void CelebrateWin();

    Engine::Ref<Engine::ParticleSystem> particle;
    /// The level loop on the same object when none is given.
    Engine::Ref<StateGameController> gameController;
};

}  // namespace VantorGames::Template
