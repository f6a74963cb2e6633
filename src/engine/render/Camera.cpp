/*
 * Keeps the list of enabled cameras, chooses which of them draw and in what order, and maps points
 * between world, viewport and screen. Cameras enter and leave the list as they are enabled and
 * disabled, and both Main and DrawOrder search it. The conversions all rest on ViewSizeAt, the one
 * place where the perspective and orthographic lenses differ for them, and screen points pass
 * through viewport points on the way.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<EnabledList<Camera>> enabled;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("main", &Camera::isMain);
    type.Field("overlay", &Camera::isOverlay);
    type.Field("priority", &Camera::priority);
    type.Field("orthographic", &Camera::isOrthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("minimumWidth", &Camera::minimumWidth);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clearColor", &Camera::clearColor);
    type.Field("stack", &Camera::stack);
    type.Field("coversOverlaysBelow", &Camera::coversOverlaysBelow);
    type.Operation("SetOrthographicSize", &Camera::SetOrthographicSize);
    type.Operation("SetFieldOfView", &Camera::SetFieldOfView);
    type.Operation("SetClearColor", &Camera::SetClearColor);
    type.Check(&Camera::CheckLens);
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(Enabled(), [](Ref<Camera> camera) { return camera->isMain; });
    return found == Enabled().end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::Enabled() {
    return enabled->All();
}

std::vector<Ref<Camera>> Camera::DrawOrder() {
    Ref<Camera> base;
    for (const Ref<Camera> camera : Enabled()) {
        // With equal priorities the camera later in the enabled list wins, because of the >=.
        if (!camera->isOverlay && (!base || camera->priority >= base->priority)) {
            base = camera;
        }
    }
    if (!base) {
        return {};
    }

    std::vector<Ref<Camera>> order{base};
    for (const Ref<Camera> overlay : base->stack) {
        // The count keeps out repeated entries and the base camera itself, so no camera draws
        // twice.
        if (overlay && overlay->IsActiveAndEnabled() && std::ranges::count(order, overlay) == 0) {
            order.push_back(overlay);
        }
    }
    return order;
}

float Camera::OrthographicSize() const {
    // With a size of 5, a minimum width of 20 and an aspect of 1.6, the width needs 20 / 2 / 1.6 =
    // 6.25, so 6.25 is used.
    return std::max(orthographicSize, minimumWidth / 2 / Aspect());
}

void Camera::RemoveFromStack(Ref<Camera> overlay) {
    if (const auto found = std::ranges::find(stack, overlay); found != stack.end()) {
        stack.erase(found);
    }
}

void Camera::AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) {
    commandBuffers.push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) {
    std::erase(commandBuffers, buffer);
}

Vector2Int Camera::PixelSize() const {
    return Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats first, as whole numbers would cut the ratio short.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // Subtracting the position and turning only the direction keeps the object's scale out of it.
    const Vector3 seen = GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    const Vector2 size = ViewSizeAt(seen.z);
    // In perspective the view shrinks to nothing at the camera's own plane, so such a point is put
    // at the centre instead of dividing by zero. Behind the camera both z and the size are
    // negative, which mirrors x and y; callers must look at z to tell.
    return {size.x == 0 ? Vector2(0.5f) : Vector2(seen) / size + 0.5f, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    // Dividing z by 1 leaves the distance as it was.
    return point / Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return GetTransform()->Position() + GetTransform()->TransformDirection(seen);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return point * Vector3(PixelSize(), 1);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearPlane});
    // Aiming at the same screen point on the far plane serves both lenses: in perspective the rays
    // spread out, in orthographic they run parallel.
    return {origin, Normalized(ScreenToWorldPoint({point, farPlane}) - origin)};
}

Vector2 Camera::ViewSizeAt(float distance) const {
    // At a field of view of 60 degrees and a distance of 10, half the height is 10 * tan(30°),
    // about 5.77. An orthographic view ignores the distance.
    const float halfHeight =
        isOrthographic ? OrthographicSize() : distance * std::tan(glm::radians(fieldOfView) / 2);
    return Vector2(Aspect(), 1) * (2 * halfHeight);
}

RenderView Camera::View() const {
    // The columns of the rotation matrix are the camera's right, up and forward directions in the
    // world.
    const glm::mat3 axes = glm::mat3_cast(GetTransform()->Rotation());
    return {GetTransform()->Position(), axes[0], axes[1], axes[2], isOrthographic};
}

Matrix4 Camera::WorldToView() const {
    const Matrix4 turn = glm::mat4_cast(glm::conjugate(GetTransform()->Rotation()));
    // glm::translate multiplies on the right, so a point is first moved relative to the camera and
    // then turned by the inverse rotation.
    return glm::translate(turn, -GetTransform()->Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = ViewSizeAt(nearPlane) / 2.0f;
    return isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                          : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

void Camera::OnEnable() {
    enabled->Add(this);
}

void Camera::OnDisable() {
    enabled->Remove(this);
}

void Camera::CheckLens() const {
    // Written as negated comparisons so that NaN fails as well. An orthographic near plane may be
    // 0 or negative, since nothing is divided by depth there.
    if (!(farPlane > nearPlane) || (!isOrthographic && !(nearPlane > 0))) {
        throw InvalidField("nearPlane", "must lie before the far plane, and in perspective above 0");
    }
}

}  // namespace Engine
