#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace VantorGames::UnpackAnimation {

/// Emits rings of particles, one after another, so that they read as a spiral of dots.
class SpiralShapeParticleEmitter : public Engine::Component {
public:
    /// One ring.
    struct ParticleCluster {
        static void Describe(Engine::Type<ParticleCluster>& type);

        float m_DelayTime = 0.05f;  ///< Seconds of game time after the ring before it.
        float m_CircleRadius = 1;   ///< In the particle system's space.
        int m_NumOfParticles = 10;
        float m_StartSize = 1;
        float m_StartLifetime = 1;  ///< Seconds.
    };

    static void Describe(Engine::Type<SpiralShapeParticleEmitter>& type);

    /// Starts the rings from the first, dropping those of a run still under way.
    void PlayFX();

private:
    Engine::Routine EmitRings();
    void EmitRing(const ParticleCluster& cluster) const;

    Engine::Ref<Engine::ParticleSystem> m_SpiralDotParticle;
    std::vector<ParticleCluster> m_ParticleClusters;
};

}  // namespace VantorGames::UnpackAnimation
