/*
 * Keeps a placement relative to the parent and derives the world matrix from it on demand. Local
 * setters mark the matrix and those below it stale, and LocalToWorld rebuilds it at the next read,
 * parents first. World setters convert their value into the parent's space and then use the local
 * ones.
 */
#include "engine/scene/Transform.h"

#include "engine/content/Type.h"

namespace Engine {
namespace {

constexpr float smallestScale = 1e-12f;

/// Divides axis by axis, and takes `fallback` where the divisor is zero.
Vector3 Divide(Vector3 value, Vector3 scale, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = std::abs(scale[axis]) > smallestScale ? value[axis] / scale[axis] : fallback[axis];
    }
    return value;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.ExecutionOrder(engineOrder);
    // Fields are bound to the members and written past the setters, so OnAfterDeserialize must
    // follow to mark the matrix stale.
    type.Field("position", &Transform::localPosition);
    type.Field("rotation", &Transform::localRotation);
    type.Field("scale", &Transform::localScale);
    type.Operation("SetPosition", &Transform::SetPosition);
    type.Operation("SetLocalPosition", &Transform::SetLocalPosition);
    type.Operation("SetLocalEulerAngles", &Transform::SetLocalEulerAngles);
    type.Operation("SetLocalScale", &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 value) {
    StoreLocalPosition(value);
}

void Transform::StoreLocalPosition(Vector3 value) {
    if (value != localPosition) {
        localPosition = value;
        MarkStale();
    }
}

void Transform::SetLocalRotation(Quaternion value) {
    // Kept at unit length, because the conjugate serves as the inverse elsewhere and is one only
    // then.
    localRotation = glm::normalize(value);
    MarkStale();
}

void Transform::SetLocalScale(Vector3 value) {
    if (value != localScale) {
        localScale = value;
        MarkStale();
    }
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 value) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorld() * Vector4(point, 1);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return InverseTransformVector(point - Position());
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Transform* parent = ParentTransform();
    // The parent chain is undone first, from the root down, then this rotation and scale. Without
    // turns, 12 under scales 3 and 2 becomes 4, then 2.
    const Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return Divide(glm::conjugate(localRotation) * inParent, localScale, Vector3(0));
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::conjugate(Rotation()) * direction;
}

const Matrix4& Transform::LocalToWorld() const {
    if (isStale) {
        Matrix4 local = glm::mat4_cast(localRotation);
        // Scaling the columns of the rotation makes scale apply first, then rotation.
        for (int axis = 0; axis < 3; ++axis) {
            local[axis] *= localScale[axis];
        }
        local[3] = Vector4(localPosition, 1);

        const Transform* parent = ParentTransform();
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        isStale = false;
        ++version;
    }
    return localToWorld;
}

uint32_t Transform::Version() const {
    // The count moves only when the matrix is rebuilt, so that is done first; several changes
    // between two reads count once.
    LocalToWorld();
    return version;
}

Ref<Transform> Transform::Parent() const {
    return ParentTransform();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    OwnObject().SetParent(parent ? parent->GetObject() : nullptr, keep);
}

void Transform::OnAfterDeserialize() {
    MarkStale();
}

Transform* Transform::ParentTransform() const {
    const SceneObject* parent = OwnObject().parent;
    // A parent with a scene is the hidden top, whose transform is left out, so a root's local
    // values are its world ones.
    return parent && !parent->scene ? &parent->OwnTransform() : nullptr;
}

SceneObject& Transform::OwnObject() const {
    return *object;
}

void Transform::Reparent(Keep keep, const std::function<void()>& move) {
    // Read before the move, which changes the parent chain that these come from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    move();
    OnAfterDeserialize();

    if (keep == Keep::WorldPlacement) {
        const Transform* parent = ParentTransform();
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of 2 becomes 3; on an axis where the parent's is zero, the
        // local scale stays.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), localScale) : scale);
    }
}

void Transform::MarkStale() {
    // Stopping at one already stale relies on all below it being stale too, which holds because
    // LocalToWorld refreshes parents before children.
    if (!std::exchange(isStale, true)) {
        for (const auto& child : OwnObject().children) {
            child->OwnTransform().MarkStale();
        }
    }
}

}  // namespace Engine
