#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Around the axis of a ball, and from its equator to each pole. Enough for a walker to go round it; the
/// mesh is measured on a grid much coarser than the difference.
constexpr int roundSides = 12;
constexpr int bandsToPole = 3;

/// A circle of points around the axis of a ball, from the bottom up.
struct Ring {
    float height;
    float radius;
};

std::vector<Ring> RingsOf(float radius, float halfSegment) {
    // Widened so that the straight sides touch the circle rather than cut inside it, and the footprint of
    // a standing capsule is no smaller than the capsule.
    const float widest = radius / std::cos(std::numbers::pi_v<float> / roundSides);
    const auto latitude = [](int band) {
        return std::numbers::pi_v<float> / 2 * static_cast<float>(band) / bandsToPole;
    };

    std::vector<Ring> rings;
    for (int band = bandsToPole - 1; band >= 0; --band) {
        rings.push_back(
            {-halfSegment - radius * std::sin(latitude(band)), widest * std::cos(latitude(band))});
    }
    // A sphere's two halves share their equator.
    for (int band = halfSegment > 0 ? 0 : 1; band < bandsToPole; ++band) {
        rings.push_back({halfSegment + radius * std::sin(latitude(band)), widest * std::cos(latitude(band))});
    }
    return rings;
}

}  // namespace

NavMeshGeometry NavMeshGeometry::OfColliders(LayerMask layers) {
    NavMeshGeometry geometry;
    for (const Ref<Collider> collider : Collider::Enabled()) {
        if (collider->IsTrigger() || !layers.Contains(collider->GetObject()->Layer())) {
            continue;
        }
        // What the world moves is no ground to build on, and no lasting obstacle.
        if (const Ref<Rigidbody> body = collider->AttachedRigidbody(); body && !body->IsKinematic()) {
            continue;
        }
        if (const std::optional<ColliderShape>& shape = collider->WorldShape()) {
            geometry.Add(*shape);
        }
    }
    return geometry;
}

void NavMeshGeometry::Add(const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Box) {
        AddBox(shape);
    } else {
        AddRound(shape);
    }
}

void NavMeshGeometry::AddBox(const ColliderShape& box) {
    // Corner i lies on the positive side of x, y and z where bit 0, 1 and 2 of i are set.
    std::array<int, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        const Vector3 sides{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1};
        corners[i] = AddPoint(box.center + box.rotation * (sides * box.extents));
    }

    struct Face {
        std::array<int, 4> corners;
        Vector3 outward;
    };
    const Face faces[] = {
        {{0, 2, 6, 4}, -Direction::right},   {{1, 3, 7, 5}, Direction::right},
        {{0, 1, 5, 4}, -Direction::up},      {{2, 3, 7, 6}, Direction::up},
        {{0, 1, 3, 2}, -Direction::forward}, {{4, 5, 7, 6}, Direction::forward},
    };
    // The face's own direction rather than the centre decides the winding, so that a flat box still has a
    // top that faces up.
    for (const auto& [quad, outward] : faces) {
        const Vector3 out = box.rotation * outward;
        AddTriangle(corners[quad[0]], corners[quad[1]], corners[quad[2]], out);
        AddTriangle(corners[quad[0]], corners[quad[2]], corners[quad[3]], out);
    }
}

void NavMeshGeometry::AddRound(const ColliderShape& round) {
    const float radius = round.extents.x;
    // Zero for a sphere.
    const float halfSegment = std::max(round.extents.y - radius, 0.0f);
    if (radius <= 0) {
        return;
    }

    const auto place = [&round](Vector3 local) { return round.center + round.rotation * local; };
    const std::vector<Ring> rings = RingsOf(radius, halfSegment);

    const int bottom = AddPoint(place({0, -halfSegment - radius, 0}));
    const int firstRing = static_cast<int>(points.size() / 3);
    for (const auto& [height, ringRadius] : rings) {
        for (int side = 0; side < roundSides; ++side) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / roundSides;
            AddPoint(place({ringRadius * std::cos(angle), height, ringRadius * std::sin(angle)}));
        }
    }
    const int top = AddPoint(place({0, halfSegment + radius, 0}));

    const auto at = [firstRing](int ring, int side) {
        return firstRing + ring * roundSides + side % roundSides;
    };
    const auto addOutward = [this, &round](int a, int b, int c) {
        const Vector3 centroid = (PointAt(a) + PointAt(b) + PointAt(c)) / 3.0f;
        AddTriangle(a, b, c, centroid - round.center);
    };
    const int lastRing = static_cast<int>(rings.size()) - 1;
    for (int side = 0; side < roundSides; ++side) {
        addOutward(bottom, at(0, side), at(0, side + 1));
        for (int ring = 0; ring < lastRing; ++ring) {
            addOutward(at(ring, side), at(ring + 1, side), at(ring + 1, side + 1));
            addOutward(at(ring, side), at(ring + 1, side + 1), at(ring, side + 1));
        }
        addOutward(at(lastRing, side), top, at(lastRing, side + 1));
    }
}

int NavMeshGeometry::AddPoint(Vector3 point) {
    points.insert(points.end(), {point.x, point.y, point.z});
    return static_cast<int>(points.size() / 3) - 1;
}

Vector3 NavMeshGeometry::PointAt(int index) const {
    const auto first = static_cast<size_t>(index) * 3;
    return {points[first], points[first + 1], points[first + 2]};
}

void NavMeshGeometry::AddTriangle(int a, int b, int c, Vector3 outward) {
    const Vector3 normal = glm::cross(PointAt(b) - PointAt(a), PointAt(c) - PointAt(a));
    if (glm::dot(normal, outward) < 0) {
        std::swap(b, c);
    }
    triangles.insert(triangles.end(), {a, b, c});
}

}  // namespace Engine
