#pragma once

namespace Engine {

class RandomSource;
template <class T>
class Type;

/// Two bounds between which each particle draws a value of its own. Content gives `[min, max]` or one number.
struct ParticleRange {
    static void Describe(Type<ParticleRange>& type);

    float Draw(RandomSource& random) const;

    float min = 0;
    float max = 0;
};

}  // namespace Engine
