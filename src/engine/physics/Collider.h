#pragma once

#include <optional>

#include "engine/base/Quaternion.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A collider's solid as it stands in the world, with its object's scale worked in.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Half the size of the box that just holds it. A capsule lies along y, so x is its radius, as a
    /// sphere's.
    Vector3 extents;
    Vector3 center;
    Quaternion rotation;
};

class Rigidbody;

/// Gives its object a solid form that casts can hit while it is enabled. Under a body it moves with the body;
/// otherwise it stands still in the world, wherever its transform is put. A trigger pushes nothing and casts
/// pass through it: it only reports what enters it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// All that are enabled, oldest first.
    static const std::vector<Ref<Collider>>& Enabled();

    /// In its object's own space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    /// Where its transform is now; none at scale zero. Worked out only when asked for after a change.
    const std::optional<ColliderShape>& WorldShape() const;
    /// Where it sits on a body at or above its object, in the body's own space with the body's scale worked
    /// in; none at scale zero. It comes from the placements in between alone, so it does not change while the
    /// two move together.
    std::optional<ColliderShape> ShapeOnBody(const Transform& body) const;

    bool IsTrigger() const { return isTrigger; }
    /// 0 slides freely; 1 and more grips.
    float Friction() const { return friction; }
    /// 0 stops dead; 1 bounces back as fast as it came.
    float Bounciness() const { return bounciness; }

    /// The body that it moves with: the nearest enabled one on its object or above; none when it stands in
    /// the scene.
    Ref<Rigidbody> AttachedRigidbody() const;

protected:
    /// Its kind and extents at a scale with no negative part, and how it is turned within its object.
    virtual ColliderShape ShapeAtScale(Vector3 scale) const = 0;
    void MarkShapeChanged() { shapeVersion.reset(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    std::optional<ColliderShape> PlaceShape() const;

    Vector3 center;
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    mutable std::optional<ColliderShape> shape;
    /// The version of the transform that `shape` was made for.
    mutable std::optional<uint32_t> shapeVersion;
};

}  // namespace Engine
