/*
 * Plays a list of particle rings as a timed routine. PlayFX restarts the routine, EmitRings waits
 * out each ring's delay, and EmitRing spreads that ring's particles evenly around a circle in the
 * XZ plane. The waits add up, since each delay counts from the ring before.
 */
#include "meta/unpack/SpiralShapeParticleEmitter.h"

#include <cmath>
#include <numbers>

#include "engine/content/Type.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

namespace {

/// Delays closer to zero than this are none.
constexpr float delayTolerance = 1e-6f;

}  // namespace

void SpiralShapeParticleEmitter::ParticleCluster::Describe(Type<ParticleCluster>& type) {
    type.Field("delayTime", &ParticleCluster::m_DelayTime);
    type.Field("circleRadius", &ParticleCluster::m_CircleRadius);
    type.Field("numOfParticles", &ParticleCluster::m_NumOfParticles);
    type.Field("startSize", &ParticleCluster::m_StartSize);
    type.Field("startLifetime", &ParticleCluster::m_StartLifetime);
}

void SpiralShapeParticleEmitter::Describe(Type<SpiralShapeParticleEmitter>& type) {
    type.Field("spiralDotParticle", &SpiralShapeParticleEmitter::m_SpiralDotParticle);
    type.Field("particleClusters", &SpiralShapeParticleEmitter::m_ParticleClusters);
    type.Operation("PlayFX", &SpiralShapeParticleEmitter::PlayFX);
}

void SpiralShapeParticleEmitter::PlayFX() {
    StopAllRoutines();
    StartRoutine(EmitRings());
}

Routine SpiralShapeParticleEmitter::EmitRings() {
    if (!m_SpiralDotParticle) {
        co_return;
    }
    // Stopping first makes Play start the system anew when an earlier run left it playing.
    m_SpiralDotParticle->Stop();
    m_SpiralDotParticle->Play();

    // A copy, so that a change of the list meanwhile leaves this run as it began.
    const std::vector<ParticleCluster> clusters = m_ParticleClusters;
    for (const ParticleCluster& cluster : clusters) {
        // A ring without a delay comes out in the same frame as the one before it, as even a wait
        // of zero could cost a frame.
        if (std::abs(cluster.m_DelayTime) > delayTolerance) {
            co_await Seconds(cluster.m_DelayTime);
        }
        EmitRing(cluster);
    }
}

void SpiralShapeParticleEmitter::EmitRing(const ParticleCluster& cluster) const {
    // The particle system is tested again because it may have gone during a wait, and a count of
    // zero must not reach the division below.
    if (!m_SpiralDotParticle || cluster.m_NumOfParticles <= 0) {
        return;
    }
    // The full circle is shared out without repeating the first point. Four particles at radius 1
    // are a quarter turn apart, at (1, 0, 0), (0, 0, 1), (-1, 0, 0) and (0, 0, -1).
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(cluster.m_NumOfParticles);
    for (int i = 0; i < cluster.m_NumOfParticles; ++i) {
        const float angle = step * static_cast<float>(i);
        EmitParams params;
        params.position =
            Vector3(cluster.m_CircleRadius * std::cos(angle), 0, cluster.m_CircleRadius * std::sin(angle));
        params.size = cluster.m_StartSize;
        params.lifetime = cluster.m_StartLifetime;
        m_SpiralDotParticle->Emit(params, 1);
    }
}

}  // namespace VantorGames::UnpackAnimation
