/*
 * Works out where a collider's solid stands, in the world or on a body above it, and reports
 * enabling, disabling and a new parent to the physics world. Both placements take kind and extents
 * from the subclass's ShapeAtScale, then add centre and rotation. The one in the world is cached
 * against the transform's version, while the one on a body is computed at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<std::vector<Ref<Collider>>> enabledColliders;

// Scales the rotation's columns and then sets the fourth, which makes translation * rotation *
// scale: a point is scaled first.
Matrix4 LocalMatrix(const Transform& transform) {
    Matrix4 local = glm::mat4_cast(transform.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= transform.LocalScale()[axis];
    }
    local[3] = Vector4(transform.LocalPosition(), 1);
    return local;
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("friction", &Collider::friction);
    type.Field("bounciness", &Collider::bounciness);
}

const std::vector<Ref<Collider>>& Collider::Enabled() {
    return *enabledColliders;
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    // A new centre leaves the transform's version as it was, so the cached shape must be dropped
    // by hand.
    MarkShapeChanged();
}

const std::optional<ColliderShape>& Collider::WorldShape() const {
    const uint32_t version = GetTransform()->Version();
    // An empty shapeVersion differs from every version, so the first call computes, as does the
    // first after MarkShapeChanged.
    if (shapeVersion != version) {
        shape = PlaceShape();
        shapeVersion = version;
    }
    return shape;
}

std::optional<ColliderShape> Collider::ShapeOnBody(const Transform& body) const {
    const Ref<Transform> transform = GetTransform();
    const Vector3 scale = glm::abs(transform->WorldScale());
    // Only zero on all three axes counts; a collider flattened along one still gets a shape.
    if (scale == Vector3(0)) {
        return std::nullopt;
    }

    // From its own object up to the body's, whose world placement leaves out its scale: that still applies.
    Matrix4 placement(1);
    Quaternion turn;
    for (const Transform* level = transform.Get(); level && level != &body; level = level->Parent().Get()) {
        // The parent's matrix goes on the left, as it applies after the child's.
        placement = LocalMatrix(*level) * placement;
        turn = level->LocalRotation() * turn;
    }
    Matrix4 scaling(1);
    for (int axis = 0; axis < 3; ++axis) {
        scaling[axis][axis] = body.WorldScale()[axis];
    }
    // A child at (1, 0, 0) under a body of scale 2 has its origin at (2, 0, 0) here.
    placement = scaling * placement;

    ColliderShape placed = ShapeAtScale(scale);
    placed.center = placement * Vector4(center, 1);
    placed.rotation = turn * placed.rotation;
    return placed;
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    for (Ref<SceneObject> level = GetObject(); level; level = level->Parent()) {
        for (const Ref<Rigidbody> body : level->GetComponents<Rigidbody>()) {
            // A disabled body is passed over, and the search goes on upwards.
            if (body->IsActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::OnParentChanged() {
    PhysicsWorld::PlaceAgain(*this);
}

void Collider::OnEnable() {
    enabledColliders->emplace_back(this);
    PhysicsWorld::AddCollider(*this);
}

void Collider::OnDisable() {
    std::erase(*enabledColliders, Ref(this));
    PhysicsWorld::RemoveCollider(*this);
}

std::optional<ColliderShape> Collider::PlaceShape() const {
    const Ref<Transform> transform = GetTransform();
    const Vector3 scale = glm::abs(transform->WorldScale());
    if (scale == Vector3(0)) {
        return std::nullopt;
    }

    ColliderShape placed = ShapeAtScale(scale);
    placed.center = transform->TransformPoint(center);
    placed.rotation = transform->Rotation() * placed.rotation;
    return placed;
}

}  // namespace Engine
