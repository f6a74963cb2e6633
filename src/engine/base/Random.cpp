#include "engine/base/Random.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Numbers.h"
#include "engine/base/Static.h"

namespace Engine {
namespace {

Static<RandomSource> gameSource;

// By rejection, since sines and cosines differ in their last bit from one maths library to the next.
template <class Vector>
Vector InsideUnitBall(RandomSource& source) {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = source.Range(-1.0f, 1.0f);
        }
    } while (SquaredLength(point) > 1);
    return point;
}

}  // namespace

// The SplitMix64 algorithm: any seed is a good one, and neighbouring seeds give unrelated streams.
std::uint64_t RandomSource::NextBits() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr int floatBits = 24;
    constexpr float largest = (1 << floatBits) - 1;
    return static_cast<float>(NextBits() >> (64 - floatBits)) / largest;
}

int RandomSource::Range(int min, int max) {
    const std::int64_t width = std::int64_t{max} - min;
    if (width == 0) {
        return min;
    }

    // The remainder favours some results, but by less than one part in four billion.
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) {
    return Clamp(Lerp(min, max, Value()), std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::InsideUnitCircle() {
    return InsideUnitBall<Vector2>(*this);
}

Vector3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<Vector3>(*this);
}

Vector3 RandomSource::OnUnitSphere() {
    Vector3 direction;
    do {
        direction = Normalized(InsideUnitSphere());
    } while (direction == Vector3(0));
    return direction;
}

void Random::Seed(std::uint64_t seed) {
    *gameSource = RandomSource(seed);
}

float Random::Value() {
    return gameSource->Value();
}

int Random::Range(int min, int max) {
    return gameSource->Range(min, max);
}

float Random::Range(float min, float max) {
    return gameSource->Range(min, max);
}

Vector2 Random::InsideUnitCircle() {
    return gameSource->InsideUnitCircle();
}

}  // namespace Engine
