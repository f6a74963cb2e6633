#pragma once

#include <functional>

#include "core/helpers/VectorHelper.h"
#include "engine/base/Rect.h"
#include "engine/object/Ref.h"

class RangeFloatVariable;
class RangeIntVariable;

namespace Engine {
struct ParticleRange;
}

/// Draws from the game's random source. A draw that the predicate rejects is made again, but only about
/// MaxAttempt times: then the last one is returned, rejected or not.
namespace Quenloft::Helpers::RandomHelper {

inline constexpr int MaxAttempt = 100;

template <class T>
using Predicate = std::function<bool(T)>;

struct BoundingSphere {
    Engine::Vector3 center;
    float radius = 0;
};

// A range of floats includes its upper end; a range of ints does not.

float RandomRange(float min, float max, const Predicate<float>& predicate = nullptr);
int RandomRange(int min, int max, const Predicate<int>& predicate = nullptr);
float RandomRange(Engine::Ref<RangeFloatVariable> range, const Predicate<float>& predicate = nullptr);
int RandomRange(Engine::Ref<RangeIntVariable> range, const Predicate<int>& predicate = nullptr);
float RandomRange(const Engine::ParticleRange& range);
Engine::Vector3 RandomRange(Engine::Vector3 min, Engine::Vector3 max,
                            const Predicate<Engine::Vector3>& predicate = nullptr);

float Random01(const Predicate<float>& predicate = nullptr);
/// From minus `range` to `range`.
float RandomOpposite(float range, const Predicate<float>& predicate = nullptr);
int RandomOpposite(int range, const Predicate<int>& predicate = nullptr);

/// From -1 to 1 on each chosen axis, and not normalised.
Engine::Vector3 RandomDirection(AxisMask axes = AxisMask::All);
Engine::Vector3 RandomDirection(const Predicate<Engine::Vector3>& predicate, AxisMask axes = AxisMask::All);

/// On the sphere's surface.
Engine::Vector3 RandomPositionByBounds(const BoundingSphere& sphere,
                                       const Predicate<Engine::Vector3>& predicate = nullptr);
/// Inside the box.
Engine::Vector3 RandonPositionByBounds(const Engine::Bounds& box,
                                       const Predicate<Engine::Vector3>& predicate = nullptr);

}  // namespace Quenloft::Helpers::RandomHelper
