/*
 * Derives normals, tangents and bounds from triangles, and joins meshes under a placement. The
 * methods that follow indices call Validate first, as they then read the channels without checks;
 * Append validates only the mesh it adds. RecalculateTangents reads the normals, so new normals
 * have to come before it.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Unlike Normalized, also for the tiny cross products of small triangles.
Vector3 DirectionOf(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vector3(0);
}

template <class T, class Place>
void AppendChannel(std::vector<T>& channel, size_t start, const std::vector<T>& added, size_t addedCount,
                   T fallback, Place place) {
    if (channel.empty() && added.empty()) {
        return;
    }
    // Fills a gap on either side: a channel that was empty gets the fallback for the vertices
    // already there, and one missing from the added mesh keeps it for the new ones. Joining 3
    // coloured vertices to 4 without colours gives 7 entries, the first 4 of them white.
    channel.resize(start + addedCount, fallback);
    std::ranges::transform(added, channel.begin() + static_cast<std::ptrdiff_t>(start), place);
}

}  // namespace

void MeshData::RecalculateNormals() {
    Validate();
    normals.assign(positions.size(), Vector3(0));
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 first = positions[indices[i]];
        // Left at its full length, twice the triangle's area, so that large triangles count for
        // more in the sum.
        const Vector3 normal =
            glm::cross(positions[indices[i + 1]] - first, positions[indices[i + 2]] - first);
        for (size_t corner = i; corner < i + 3; ++corner) {
            normals[indices[corner]] += normal;
        }
    }
    std::ranges::transform(normals, normals.begin(), DirectionOf);
}

void MeshData::RecalculateTangents() {
    Validate();
    std::vector<Vector3> alongU(positions.size());
    std::vector<Vector3> alongV(positions.size());
    for (size_t i = 0; i < indices.size() && !uvs.empty(); i += 3) {
        const Vector3 edge1 = positions[indices[i + 1]] - positions[indices[i]];
        const Vector3 edge2 = positions[indices[i + 2]] - positions[indices[i]];
        const Vector2 step1 = Vector2(uvs[indices[i + 1]] - uvs[indices[i]]);
        const Vector2 step2 = Vector2(uvs[indices[i + 2]] - uvs[indices[i]]);
        // Negative where the texture lies mirrored on the triangle. It is zero for a triangle that
        // covers no area of the texture, which then adds nothing.
        const float side = glm::sign(step1.x * step2.y - step2.x * step1.y);
        for (size_t corner = i; corner < i + 3; ++corner) {
            alongU[indices[corner]] += (edge1 * step2.y - edge2 * step1.y) * side;
            alongV[indices[corner]] += (edge2 * step1.x - edge1 * step2.x) * side;
        }
    }

    tangents.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 normal = normals.empty() ? Vector3(0) : normals[i];
        // Takes out the part along the normal, so that the tangent lies in the surface. Without
        // uvs it is zero, and w is 1.
        const Vector3 tangent = DirectionOf(alongU[i] - normal * glm::dot(normal, alongU[i]));
        tangents[i] = {tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1};
    }
}

void MeshData::Append(const MeshData& other, const Matrix4& placement) {
    other.Validate();
    // Has to be read before the positions grow: it is the offset for each channel and for the new
    // indices.
    const size_t start = positions.size();
    const size_t count = other.positions.size();
    const glm::mat3 axes(placement);
    const float side = glm::determinant(axes) < 0 ? -1 : 1;
    // The inverse transpose up to a factor, which a scale of zero does not break.
    const glm::mat3 normalAxes(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                               glm::cross(axes[0], axes[1]));

    AppendChannel(positions, start, other.positions, count, Vector3(0),
                  [&](Vector3 position) { return Vector3(placement * Vector4(position, 1)); });
    // The cross products carry the sign of the determinant, so without the side a mirror would
    // turn the normals inward.
    AppendChannel(normals, start, other.normals, count, Direction::up,
                  [&](Vector3 normal) { return DirectionOf(normalAxes * normal * side); });
    AppendChannel(tangents, start, other.tangents, count, Vector4(1, 0, 0, 1), [&](Vector4 tangent) {
        return Vector4(DirectionOf(axes * Vector3(tangent)), tangent.w * side);
    });
    AppendChannel(uvs, start, other.uvs, count, Vector3(0), std::identity());
    AppendChannel(colors, start, other.colors, count, Color::White(), std::identity());
    AppendChannel(tints, start, other.tints, count, 1.0f, std::identity());

    for (size_t i = 0; i < other.indices.size(); ++i) {
        // A mirror would turn every triangle inside out.
        const size_t from = side < 0 ? i / 3 * 3 + 2 - i % 3 : i;
        // For a mirror, corners 0, 1, 2 are read as 2, 1, 0, and 3, 4, 5 as 5, 4, 3.
        indices.push_back(static_cast<uint32_t>(start) + other.indices[from]);
    }
}

Bounds MeshData::CalculateBounds() const {
    // Starts from a real vertex, so that the box of a mesh away from the origin does not stretch
    // to it. Without vertices the box has no size.
    Vector3 min = positions.empty() ? Vector3(0) : positions[0];
    Vector3 max = min;
    for (const Vector3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void MeshData::Validate() const {
    for (const size_t length : {normals.size(), tangents.size(), uvs.size(), colors.size(), tints.size()}) {
        if (length != 0 && length != positions.size()) {
            throw std::invalid_argument("A channel of the mesh is not as long as its positions");
        }
    }
    const auto hasVertex = [this](uint32_t index) { return index < positions.size(); };
    if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, hasVertex)) {
        throw std::invalid_argument("The mesh's indices do not make triangles of its vertices");
    }
}

Bounds TransformBounds(const Bounds& bounds, const Matrix4& placement) {
    Vector3 extents;
    // Each axis of the box adds its absolute share to the extents. A cube of extent 1 turned by 45
    // degrees about y gets about 1.41, 1 and 1.41.
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(Vector3(placement[axis])) * bounds.extents[axis];
    }
    return {placement * Vector4(bounds.center, 1), extents};
}

}  // namespace Engine
