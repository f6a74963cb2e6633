/*
 * Answers whether the pointer is over the UI, and where its ray meets a plane.
 */
#include "core/helpers/extensions/PointerExtensions.h"

#include "engine/base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

using namespace Engine;

bool ExtensionMethods::IsPointerOverUIObject() {
    return Pointer::IsPointerOverUi();
}

Vector3 ExtensionMethods::ScreenPointOnPlane(const Plane& plane, Ref<Camera> camera) {
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const float approach = glm::dot(plane.normal, ray.direction);
    if (Approximately(approach, 0)) {
        return ray.origin;
    }
    // From a height of 10 straight down onto the plane y = 0, this is (-10 - 0) / -1, or 10 along
    // the ray.
    return ray.PointAt((-glm::dot(ray.origin, plane.normal) - plane.distance) / approach);
}
