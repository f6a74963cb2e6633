#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace ExtensionMethods {

/// The points p for which dot(normal, p) + distance is zero.
struct Plane {
    Engine::Vector3 normal;
    float distance = 0;
};

bool IsPointerOverUIObject();

/// Where the camera's ray through the pointer meets the plane, even behind the camera. A ray that runs along
/// the plane gives its own origin.
Engine::Vector3 ScreenPointOnPlane(const Plane& plane, Engine::Ref<Engine::Camera> camera);

}  // namespace ExtensionMethods
