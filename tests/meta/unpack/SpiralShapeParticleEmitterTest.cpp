/*
 * Checks where SpiralShapeParticleEmitter puts its particles and when each ring appears. Each test
 * spawns an emitter from inline YAML, calls PlayFX and reads the ParticleSystem on the same
 * object, stepping in exact 1/64 s frames where timing matters. Particles of earlier runs stay in
 * the count, so expected totals add up across restarts.
 */
#include "meta/unpack/SpiralShapeParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/render/effects/ParticleSystem.h"
#include "meta/unpack/UnpackFixture.h"

using namespace Engine;
using VantorGames::UnpackAnimation::SpiralShapeParticleEmitter;

namespace {

class SpiralShapeParticleEmitterTest : public testing::Test {
protected:
    Ref<SpiralShapeParticleEmitter> Spawn(std::string_view clusters) {
        return game.Spawn<SpiralShapeParticleEmitter>(
            fmt::format("components: [ParticleSystem, SpiralShapeParticleEmitter: {{spiralDotParticle: ., "
                        "particleClusters: {}}}]",
                        clusters));
    }
    size_t Count(Ref<SpiralShapeParticleEmitter> emitter) const {
        return emitter->GetComponent<ParticleSystem>()->Particles().size();
    }

    UnpackGame game;
};

/// A frame whose time adds up without rounding.
constexpr float sixtyFourth = 1.0f / 64;

}  // namespace

TEST_F(SpiralShapeParticleEmitterTest, ARingLaysItsParticlesRoundTheCircleInOrder) {
    const auto emitter =
        Spawn("[{delayTime: 0, circleRadius: 2, numOfParticles: 4, startSize: 0.3, startLifetime: 2}]");
    emitter->PlayFX();

    const auto particles = emitter->GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(particles.size(), 4u);
    // Particle i sits at an angle of i * 90 degrees, at (2 cos, 0, 2 sin): the first on +x, the
    // second on +z.
    const Vector3 expected[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(particles[i].position.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(particles[i].position.y, expected[i].y, 1e-5f) << i;
        EXPECT_NEAR(particles[i].position.z, expected[i].z, 1e-5f) << i;
        EXPECT_FLOAT_EQ(particles[i].size, 0.3f);
        EXPECT_FLOAT_EQ(particles[i].lifetime, 2);
    }
}

TEST_F(SpiralShapeParticleEmitterTest, RingsWaitEachAfterTheOneBeforeAndARestartDropsTheRest) {
    const auto emitter = Spawn(R"([{delayTime: 0, numOfParticles: 2}, {delayTime: 0.0625, numOfParticles: 3},
                                  {delayTime: 0.0625, numOfParticles: 5}])");
    emitter->PlayFX();
    EXPECT_EQ(Count(emitter), 2u) << "the first ring at once";
    // Each delay of 0.0625 s is four frames and runs from the ring before, so the rings come at
    // frames 0, 4 and 8 and the counts are 2, 5 and 10.
    game.Step(3, sixtyFourth);
    EXPECT_EQ(Count(emitter), 2u);
    game.Step(1, sixtyFourth);
    EXPECT_EQ(Count(emitter), 5u);
    game.Step(3, sixtyFourth);
    EXPECT_EQ(Count(emitter), 5u);
    game.Step(1, sixtyFourth);
    EXPECT_EQ(Count(emitter), 10u);

    emitter->PlayFX();
    // Two frames are half of the second ring's delay, so this run emits just 2 particles. The next
    // emits 2, 3 and 5, which makes 22; an interrupted run that went on would add 8 more.
    game.Step(2, sixtyFourth);
    emitter->PlayFX();
    game.Step(8, sixtyFourth);
    EXPECT_EQ(Count(emitter), 10u + 2 + 2 + 3 + 5)
        << "the interrupted run got no further than its first ring";
}
