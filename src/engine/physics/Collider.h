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

/// Gives its object a solid form that casts can hit while it is enabled.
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

protected:
    /// Its kind and extents at a scale with no negative part, and how it is turned within its object.
    virtual ColliderShape ShapeAtScale(Vector3 scale) const = 0;
    void MarkShapeChanged() { shapeVersion.reset(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<ColliderShape> PlaceShape() const;

    Vector3 center;

    mutable std::optional<ColliderShape> shape;
    /// The version of the transform that `shape` was made for.
    mutable std::optional<uint32_t> shapeVersion;
};

}  // namespace Engine
