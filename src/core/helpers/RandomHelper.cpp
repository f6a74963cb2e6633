/*
 * Draws random numbers, vectors and positions, optionally filtered by a predicate. The overloads
 * for variables, particle ranges and symmetric ranges reduce to the plain float and int ones.
 * Those, like the vector and position draws, hand a lambda to Retry, which alone decides when to
 * draw again.
 */
#include "core/helpers/RandomHelper.h"

#include "core/data/RangeVariable.h"
#include "engine/base/Random.h"
#include "engine/render/effects/ParticleRange.h"

using namespace Engine;

namespace Quenloft::Helpers::RandomHelper {
namespace {

// The first draw is not counted as a redraw, so the default allows 102 draws in all, and a limit
// of MaxAttempt allows 101. An empty predicate accepts the first draw; testing it before the call
// matters, because calling an empty std::function throws.
template <class T, class Draw>
T Retry(const Predicate<T>& predicate, Draw draw, int mostRedraws = MaxAttempt + 1) {
    T value = draw();
    for (int redraws = 0; predicate && !predicate(value) && redraws < mostRedraws; ++redraws) {
        value = draw();
    }
    return value;
}

// Draws each chosen axis on its own. An axis outside the mask uses up no random number and keeps
// what a default Vector3 holds.
Vector3 DrawBetween(Vector3 min, Vector3 max, AxisMask axes = AxisMask::All) {
    Vector3 value;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        if (HasAxis(axes, axis)) {
            value[axis] = Random::Range(min[axis], max[axis]);
        }
    }
    return value;
}

}  // namespace

float RandomRange(float min, float max, const Predicate<float>& predicate) {
    return Retry(predicate, [=] { return Random::Range(min, max); });
}

// With min 0 and max 3 the result is 0, 1 or 2.
int RandomRange(int min, int max, const Predicate<int>& predicate) {
    return Retry(predicate, [=] { return Random::Range(min, max); });
}

float RandomRange(Ref<RangeFloatVariable> range, const Predicate<float>& predicate) {
    // The limits are read once, before the first draw, so all redraws use the same range.
    return RandomRange(range->MinValue(), range->MaxValue(), predicate);
}

int RandomRange(Ref<RangeIntVariable> range, const Predicate<int>& predicate) {
    return RandomRange(range->MinValue(), range->MaxValue(), predicate);
}

float RandomRange(const ParticleRange& range) {
    return RandomRange(range.min, range.max);
}

Vector3 RandomRange(Vector3 min, Vector3 max, const Predicate<Vector3>& predicate) {
    return Retry(predicate, [=] { return DrawBetween(min, max); });
}

float Random01(const Predicate<float>& predicate) {
    return RandomRange(0.0f, 1.0f, predicate);
}

float RandomOpposite(float range, const Predicate<float>& predicate) {
    return RandomRange(-range, range, predicate);
}

int RandomOpposite(int range, const Predicate<int>& predicate) {
    return RandomRange(-range, range, predicate);
}

Vector3 RandomDirection(AxisMask axes) {
    return DrawBetween(Vector3(-1), Vector3(1), axes);
}

// The predicate sees the whole vector, so a rejection draws all chosen axes again.
Vector3 RandomDirection(const Predicate<Vector3>& predicate, AxisMask axes) {
    return Retry(predicate, [=] { return RandomDirection(axes); });
}

Vector3 RandomPositionByBounds(const BoundingSphere& sphere, const Predicate<Vector3>& predicate) {
    // Normalising gives the drawn direction length 1, so multiplying by the radius puts the point
    // on the surface, not inside.
    return Retry(
        predicate, [&] { return sphere.center + Normalized(RandomDirection()) * sphere.radius; }, MaxAttempt);
}

Vector3 RandonPositionByBounds(const Bounds& box, const Predicate<Vector3>& predicate) {
    // The extents count from the centre: a centre of 5 and an extent of 2 give 3 to 7 on that
    // axis.
    return Retry(predicate, [&] { return box.center + DrawBetween(-box.extents, box.extents); }, MaxAttempt);
}

}  // namespace Quenloft::Helpers::RandomHelper
