#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Particle.h"
#include "engine/render/effects/ParticleEmission.h"
#include "engine/render/effects/ParticleRange.h"

namespace Engine {

class ParticleGraphic;

/// Which scale a particle system follows.
enum class ParticleScalingMode {
    Hierarchy,  ///< Its own and its ancestors'.
    Local,      ///< Its own alone.
    Shape,      ///< Like Hierarchy, but only for where particles are born.
};

/// What a particle made by ParticleSystem::Emit has instead of the system's own settings.
struct EmitParams {
    std::optional<Vector3> position;  ///< In the system's space, like `velocity`.
    std::optional<Vector3> velocity;
    std::optional<float> size;
    std::optional<float> lifetime;
    std::optional<Color> color;
};

/// Emits, moves and draws particles. On an object with a rectangle they are part of its canvas, flat and in
/// its units; elsewhere cameras draw them. Deactivating its object stops and clears it.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);
    /// For the application's frame. Only systems that are playing cost anything.
    static void UpdateAll();

    // These four take in the active systems under it too.
    /// Emits from the beginning, from the next update on. A system that is looping goes on as it is.
    void Play();
    /// Emits no more. The particles live out their time.
    void Stop();
    void Clear();
    /// While it emits, and until the last particle has gone.
    bool IsPlaying() const;

    /// Adds particles now, playing or not.
    void Emit(const EmitParams& params = {}, int count = 1);
    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }

    ParticleScalingMode ScalingMode() const { return scalingMode; }
    void SetScalingMode(ParticleScalingMode value) { scalingMode = value; }

    const ParticleLook& Look() const { return look; }
    /// Four corners in the world for each particle.
    std::vector<LooseVertex> Corners(const RenderView& view) const;

    Bounds GetBounds() const override;
    void Submit(const RenderView& view, DrawQueue& queue) const override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The system's space as the world sees it, with the scaling mode applied.
    struct Space {
        Vector3 origin;
        Quaternion rotation;
        Vector3 scale{1};
        Vector3 shapeScale{1};  ///< On top of `scale`.
        Vector3 down;

        float SizeScale() const;
        Particle ToWorld(Particle particle) const;
    };

    Space CurrentSpace() const;
    Particle InWorld(const Particle& particle, const Space& space) const;
    Particle MakeParticle(const EmitParams& params, const Space& space);

    bool IsBusy() const { return isEmitting || !particles.empty(); }
    void PlayOwn();
    void EnsureListed();
    void Update();
    void Move(float seconds);
    void Redraw();

    ParticleEmission emission;
    ParticleShape shape;
    ParticleRange lifetime{1, 1};
    ParticleRange speed;
    ParticleRange size{1, 1};
    ParticleRange rotation;
    ParticleRange spin;
    ParticleRange tumble;
    std::vector<Color> colors;  ///< Each particle takes one at random.
    float gravity = 0;          ///< Units a second squared, downwards.
    float drag = 0;             ///< Speed falls to about a third in 1 / drag seconds.
    ParticleLook look;
    bool isInWorldSpace = false;  ///< Particles stay behind when the system moves.
    ParticleScalingMode scalingMode = ParticleScalingMode::Hierarchy;
    bool playsOnEnable = false;
    bool usesUnscaledTime = false;
    int maxParticles = 500;

    Ref<ParticleGraphic> graphic;
    RandomSource random;
    std::vector<Particle> particles;
    unsigned madeCount = 0;
    double playTime = 0;
    bool isEmitting = false;
    bool isListed = false;
};

}  // namespace Engine
