/*
 * Turns an authored part into triangles by sweeping an outline, seen from above, along a wall
 * profile. Build picks the builder for the shape, tapers the result and then adds uvs, colours and
 * tints; Placements says where the copies of that solid go. The divisions by size rely on the
 * checks in OnAfterDeserialize, which Build does not repeat.
 */
#include "engine/render/MeshPart.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Type.h"
#include "engine/render/Sweep.h"

namespace Engine {
namespace {

using Shape = MeshPart::Shape;

constexpr int finestDetail = 16;

// The first point of the profile places the lower cap and the last one the upper. A cone goes
// without the upper cap, because Taper draws its top together to a point.
MeshData Closed(const Sweep::Outline& outline, const Sweep::Profile& profile, bool hasTop = true) {
    MeshData mesh = Sweep::Sides(outline, profile);
    mesh.Append(Sweep::Cap(outline, profile.front(), false));
    if (hasTop) {
        mesh.Append(Sweep::Cap(outline, profile.back(), true));
    }
    return mesh;
}

MeshData Stretched(const MeshData& mesh, Vector3 factors) {
    MeshData stretched;
    stretched.Append(mesh, glm::scale(Matrix4(1), factors));
    return stretched;
}

MeshData BuildBoxOrQuad(const MeshPart& part) {
    const Vector2 floor(part.size.x, part.size.z);
    const float widest = std::min(floor.x, floor.y) / 2;
    // At least the edge rounding and at most half the shorter side, so the edge below never
    // exceeds it. On a 4 by 2 floor, a corner of 3 becomes 1.
    const float corner = std::min(std::max(part.cornerRounding.value_or(0), part.rounding), widest);
    const float edge = std::min({part.rounding, widest, part.size.y / 2});
    // A wide corner needs more steps than a narrow edge to look as round.
    const Sweep::Outline outline =
        Sweep::RoundedRectangle(floor, corner, part.cornerRounding ? 2 * part.detail : part.detail);

    return part.shape == Shape::Quad ? Sweep::Cap(outline, {}, true)
                                     : Closed(outline, Sweep::RoundedWall(part.size.y, edge, part.detail));
}

MeshData BuildPolygon(const MeshPart& part) {
    std::vector<Vector2> corners = part.points;
    for (Vector2& corner : corners) {
        corner *= Vector2(part.size.x, part.size.z);
    }
    const float edge = std::min(part.rounding, part.size.y / 2);
    return Closed(Sweep::Polygon(corners), Sweep::RoundedWall(part.size.y, edge, part.detail));
}

/// Built on a circle as wide as the part, and then stretched to its depth.
MeshData BuildRound(const MeshPart& part) {
    const Vector3 size = part.size;
    const float radius = size.x / 2;
    const float roundest = std::min(radius, size.y / 2);
    const Sweep::Outline circle = Sweep::Circle(radius, 4 * (part.detail + 1));
    const Vector3 toDepth(1, 1, size.z / size.x);

    switch (part.shape) {
        case Shape::Sphere:
            // A ball as wide as the part, then stretched on each axis: a size of 2, 4, 6 gives
            // radius 1 and factors 1, 2, 3.
            return Stretched(Closed(circle, Sweep::RoundedWall(size.x, radius, part.detail + 1)),
                             size / size.x);
        case Shape::Capsule:
            return Stretched(Closed(circle, Sweep::RoundedWall(size.y, roundest, part.detail + 1)), toDepth);
        case Shape::Torus:
            return Stretched(Sweep::Sides(circle, Sweep::Tube(size.y / 2, 2 * (part.detail + 1))), toDepth);
        default: {
            const float edge = std::min(part.rounding, roundest);
            const Sweep::Profile wall = Sweep::RoundedWall(size.y, edge, (part.detail + 1) / 2);
            return Stretched(Closed(circle, wall, part.shape != Shape::Cone), toDepth);
        }
    }
}

void Taper(MeshData& mesh, float height, float topWidth) {
    const float slope = (topWidth - 1) / height;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vector3& position = mesh.positions[i];
        Vector3& normal = mesh.normals[i];
        const float width = 1 + slope * (position.y + height / 2);
        // Leans the normal with the new side, and needs the position before it is scaled below.
        // Multiplying by the width, not dividing, keeps it finite at the tip of a cone. With
        // radius 1 and height 2 the slope is -0.5, and (1, 0, 0) at the bottom becomes (1, 0.5, 0)
        // before it is normalized.
        normal.y = width * normal.y - slope * (position.x * normal.x + position.z * normal.z);
        normal = Normalized(normal);
        position *= Vector3(width, 1, width);
    }
}

}  // namespace

void MeshPart::Describe(Type<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape);
    type.Field("size", &MeshPart::size);
    type.Field("position", &MeshPart::position);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("mirror", &MeshPart::mirror);
    type.Field("rounding", &MeshPart::rounding);
    type.Field("cornerRounding", &MeshPart::cornerRounding);
    type.Field("taper", &MeshPart::taper);
    type.Field("points", &MeshPart::points);
    type.Field("detail", &MeshPart::detail);
    type.Field("color", &MeshPart::color);
    type.Field("tinted", &MeshPart::isTinted);
}

void MeshPart::OnAfterDeserialize() const {
    // Written as a negation so that NaN is refused too. A quad may have no height, since it is
    // never tapered and so never divided by it.
    if (!(size.x > 0 && size.z > 0 && (size.y > 0 || shape == Shape::Quad))) {
        throw std::invalid_argument("a part's size must be above zero on every axis");
    }
    if (detail < 1 || detail > finestDetail) {
        throw std::invalid_argument(fmt::format("a part's detail runs from 1 to {}", finestDetail));
    }
    if (rounding < 0 || taper < 0) {
        throw std::invalid_argument("a part's rounding and taper cannot be negative");
    }
    if (shape == Shape::Polygon && points.size() < 3) {
        throw std::invalid_argument("a polygon needs at least three points");
    }
}

MeshData MeshPart::Build() const {
    const bool isBoxy = shape == Shape::Box || shape == Shape::Quad;
    MeshData mesh =
        isBoxy ? BuildBoxOrQuad(*this) : (shape == Shape::Polygon ? BuildPolygon(*this) : BuildRound(*this));
    if (const float topWidth = shape == Shape::Cone ? 0 : taper; topWidth != 1 && shape != Shape::Quad) {
        Taper(mesh, size.y, topWidth);
    }

    // After the taper, so that the texture falls straight down on the finished shape: x from
    // -size.x / 2 to size.x / 2 becomes u from 0 to 1.
    for (const Vector3& vertex : mesh.positions) {
        mesh.uvs.emplace_back(Vector2(vertex.x / size.x, vertex.z / size.z) + 0.5f, 0);
    }
    mesh.colors.assign(mesh.positions.size(), color.value_or(Color::White()));
    // By default a part with a colour gets 0 and keeps it as it is, and one without gets white and
    // 1.
    mesh.tints.assign(mesh.positions.size(), isTinted.value_or(!color) ? 1 : 0);
    return mesh;
}

std::vector<Matrix4> MeshPart::Placements() const {
    std::vector<Matrix4> placements{glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation)};
    for (int axis = 0; axis < 3; ++axis) {
        if (HasFlag(mirror, static_cast<Axes>(1 << axis))) {
            Matrix4 flip(1);
            flip[axis][axis] = -1;
            // Over a copy, as the list grows inside the loop. Each flagged axis doubles it: X and
            // Z together give 4 placements.
            for (const Matrix4& placement : std::vector(placements)) {
                // The flip is applied last, so it mirrors across the mesh's origin and not the
                // part's centre: with X, a part at x = 3 gets a twin at x = -3.
                placements.push_back(flip * placement);
            }
        }
    }
    return placements;
}

}  // namespace Engine
