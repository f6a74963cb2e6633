#pragma once

#include <cstdint>

#include "engine/base/Vector.h"

namespace Engine {

/// A stream of random numbers that depends on its seed alone, on every machine. A copy continues alike.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// 64 random bits; also the way to seed another source from this one.
    std::uint64_t NextBits();

    /// In [0, 1], both ends possible.
    float Value();
    /// From `min` up to but without `max`; `min` when they are equal. A `max` below `min` counts downwards.
    int Range(int min, int max);
    /// Between the two, both ends possible.
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's own RandomSource, seeded with 0 until told otherwise. What is only seen or heard (particles,
/// shakes) owns a source of its own instead, so that drawing a game never changes it.
namespace Random {

void Seed(std::uint64_t seed);

float Value();
int Range(int min, int max);
float Range(float min, float max);
Vector2 InsideUnitCircle();

}  // namespace Random

}  // namespace Engine
