#pragma once

#include "engine/scene/Transform.h"

namespace Carrowind::PoolParking {

/// Puts an object that comes back to a pool out of the way, with nothing of it still pending: under the
/// pool's container, at its origin, with no tween running on it, its components or anything under it (a
/// sequence, a rotor's spin), no outline shown, on the layer of its template (a highlight does not stay on
/// it), and inactive, which stops its routines, animators and particles. Pools of things that sit at scale
/// zero ask for that too.
void Park(Engine::Ref<Engine::SceneObject> object, Engine::Ref<Engine::Transform> container, int layer,
          bool atScaleZero);

}  // namespace Carrowind::PoolParking
