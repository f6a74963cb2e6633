#pragma once

#include <vector>

#include "engine/base/Vector.h"

namespace Engine {

class RandomSource;
template <class T>
class Type;

/// So many particles at once. Content may give the count alone, for a burst at the start.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0;
    int count = 0;
};

/// When a playing particle system emits. Times are seconds.
struct ParticleEmission {
    static void Describe(Type<ParticleEmission>& type);
    void OnAfterDeserialize();

    /// How many particles are due from the start of playing up to, and without, `time`.
    double CountBefore(double time) const;
    bool IsOverAt(double time) const { return !loops && time > delay + duration; }

    float delay = 0;
    float duration = 0;  ///< Of one cycle. At least up to its last burst, and 1 if it loops or has a rate.
    bool loops = false;
    float rate = 0;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;
};

/// Where in its system's space a particle is born, and which way it sets off.
struct ParticleShape {
    enum class Kind {
        Sphere,      ///< Outwards from the centre.
        Hemisphere,  ///< The same, on the side of `direction`.
        Circle,      ///< From its rim outwards, about `direction`, rising by up to `angle`.
        Cone,        ///< From a disc, up to `angle` away from `direction`.
        Box,         ///< The same from anywhere in a box of `size`.
    };

    static void Describe(Type<ParticleShape>& type);

    /// A flat shape stays in the xy plane, as on a canvas. `ordinal` counts the system's particles.
    Ray Draw(RandomSource& random, bool isFlat, unsigned ordinal) const;

    Kind kind = Kind::Sphere;
    float radius = 0;
    Vector3 size;
    Vector3 direction = Direction::up;
    float angle = 0;  ///< Degrees.
};

}  // namespace Engine
