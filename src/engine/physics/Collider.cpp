#include "engine/physics/Collider.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<std::vector<Ref<Collider>>> enabledColliders;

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
    MarkShapeChanged();
}

const std::optional<ColliderShape>& Collider::WorldShape() const {
    const uint32_t version = GetTransform()->Version();
    if (shapeVersion != version) {
        shape = PlaceShape();
        shapeVersion = version;
    }
    return shape;
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    MarkShapeChanged();
}

void Collider::OnParentChanged() {}

void Collider::OnEnable() {
    enabledColliders->emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(*enabledColliders, Ref(this));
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
