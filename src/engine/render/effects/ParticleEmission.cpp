/*
 * Decides when particles are due, and where and which way each sets off. CountBefore gives a
 * running total, so a caller takes the difference between two times and loses no fraction of a
 * particle between frames. For loops it divides by the duration, which OnAfterDeserialize makes
 * positive. ParticleShape::Draw turns random numbers, or the ordinal for a circle, into a ray in
 * the system's space.
 */
#include "engine/render/effects/ParticleEmission.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"

namespace Engine {
namespace {

// Turns a plain 30 into a map with a count of 30, which leaves the time at 0.
DataNode NameCount(const DataNode& node) {
    if (!node.IsScalar()) {
        return node;
    }
    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("count", node);
    return fields;
}

Vector3 AnyDirection(RandomSource& random, bool isFlat) {
    return isFlat ? AngleAxis(random.Range(0.0f, 360.0f), Direction::forward) * Direction::right
                  : random.OnUnitSphere();
}

/// A direction at a right angle to `axis`.
Vector3 Sideways(Vector3 axis, RandomSource& random, bool isFlat) {
    const Vector3 any = AnyDirection(random, isFlat);
    // Taking away the part along the axis works only for an axis of length 1.
    return Normalized(any - axis * glm::dot(any, axis));
}

/// Steps of the golden angle spread any number of particles evenly, where chance would leave clumps and gaps.
Vector3 AroundRim(Vector3 axis, unsigned ordinal) {
    constexpr double goldenAngle = 137.507764;
    // Ordinal 3 comes to 412.52 degrees and wraps to 52.52. The product is a double, to keep its
    // fraction when ordinals grow large.
    const float degrees = std::fmod(ordinal * goldenAngle, 360.0);
    return AngleAxis(degrees, axis) * LookRotation(axis) * Direction::right;
}

// The result has length 1 as long as both directions do and stand at a right angle.
Vector3 Lean(Vector3 from, Vector3 towards, float degrees) {
    return from * std::cos(glm::radians(degrees)) + towards * std::sin(glm::radians(degrees));
}

}  // namespace

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Shorthand(&NameCount);
    type.Field("time", &ParticleBurst::time);
    type.Field("count", &ParticleBurst::count);
}

void ParticleEmission::Describe(Type<ParticleEmission>& type) {
    type.Field("delay", &ParticleEmission::delay);
    type.Field("duration", &ParticleEmission::duration);
    type.Field("loop", &ParticleEmission::loops);
    type.Field("rate", &ParticleEmission::rate);
    type.Field("bursts", &ParticleEmission::bursts);
}

void ParticleEmission::OnAfterDeserialize() {
    if (duration <= 0) {
        duration = loops || rate > 0 ? 1 : 0;
    }
    for (const ParticleBurst& burst : bursts) {
        duration = std::max(duration, burst.time);
    }
}

double ParticleEmission::CountBefore(double time) const {
    const double playing = std::max(0.0, time - delay);
    double count = std::floor(rate * (loops ? playing : std::min<double>(playing, duration)));
    for (const ParticleBurst& burst : bursts) {
        // A burst at 0 is not yet counted at time 0, so the first step after it sees the total
        // rise.
        if (playing > burst.time) {
            // With a duration of 2 and a burst at 0.5, a time of 3 gives ceil(1.25) = 2: the
            // bursts at 0.5 and 2.5.
            count += burst.count * (loops ? std::ceil((playing - burst.time) / duration) : 1);
        }
    }
    return count;
}

void ParticleShape::Describe(Type<ParticleShape>& type) {
    type.Field("kind", &ParticleShape::kind);
    type.Field("radius", &ParticleShape::radius);
    type.Field("size", &ParticleShape::size);
    type.Field("direction", &ParticleShape::direction);
    type.Field("angle", &ParticleShape::angle);
}

Ray ParticleShape::Draw(RandomSource& random, bool isFlat, unsigned ordinal) const {
    const Vector3 axis = Normalized(direction);

    if (kind == Kind::Sphere || kind == Kind::Hemisphere) {
        Vector3 outwards = AnyDirection(random, isFlat);
        outwards *= kind == Kind::Hemisphere ? Sign(glm::dot(outwards, axis)) : 1;
        return {outwards * radius * std::sqrt(random.Value()), outwards};
    }
    if (kind == Kind::Circle) {
        const Vector3 outwards = AroundRim(isFlat ? Direction::forward : axis, ordinal);
        // On a canvas the angle is left out, since leaning towards the axis could lead out of the
        // plane.
        return {outwards * radius, isFlat ? outwards : Lean(outwards, axis, angle * random.Value())};
    }

    // In space there is more room far from the axis than near it.
    const Vector3 side = Sideways(axis, random, isFlat);
    // Place and lean share this number: in a cone, a particle on the axis goes straight, and one
    // at the rim leans by the whole angle.
    const float offAxis = isFlat ? random.Value() : std::sqrt(random.Value());
    const Vector3 inBox{random.Value(), random.Value(), random.Value()};
    const Vector3 origin = kind == Kind::Box ? (inBox - 0.5f) * size : side * radius * offAxis;
    return {origin, Lean(axis, side, angle * offAxis)};
}

}  // namespace Engine
