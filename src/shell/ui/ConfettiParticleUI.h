#pragma once

#include "core/helpers/Singleton.h"
#include "engine/render/effects/ParticleSystem.h"

namespace VantorGames::UI {

/// The burst of confetti, with its sound, for a won level or a reward.
class ConfettiParticleUI : public Singleton<ConfettiParticleUI> {
public:
    static void Describe(Engine::Type<ConfettiParticleUI>& type);

    /// Starts the burst afresh a moment later. Calls that come before it has started make one burst.
    void PlayFX();

private:
    void StartBurst();

    Engine::Ref<Engine::ParticleSystem> confettiFX;
    Engine::RoutineHandle delayedStart;
};

}  // namespace VantorGames::UI
