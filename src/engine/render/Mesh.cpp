/*
 * Gives a mesh its geometry in one of two ways: SetData takes finished triangles, and Built
 * assembles the authored parts the first time data, bounds or shadow boxes are asked for. Both
 * fill the same cache, so once SetData has run the parts are no longer looked at. Only SetData
 * raises the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Type.h"

namespace Engine {
namespace {

Matrix4 CubeOnto(const Bounds& bounds) {
    return glm::scale(glm::translate(Matrix4(1), bounds.center), bounds.extents);
}

Bounds BoundsOf(const Mesh::ShadowBox& box) {
    return TransformBounds({.extents = Vector3(1)}, box.placement);
}

/// Leaves out trimmings, such as tape and windows, that would add nothing to a soft shadow.
std::vector<Mesh::ShadowBox> WithoutTrimmings(std::vector<Mesh::ShadowBox> boxes) {
    // Largest first, by volume, so that a box is only measured against boxes at least as large.
    std::ranges::stable_sort(boxes, std::greater(),
                             [](const auto& box) { return std::abs(glm::determinant(box.placement)); });

    std::vector<Mesh::ShadowBox> kept;
    for (const Mesh::ShadowBox& box : boxes) {
        const Bounds inner = BoundsOf(box);
        const auto holdsIt = [&inner](const Mesh::ShadowBox& larger) {
            const Bounds outer = BoundsOf(larger);
            // How far the smaller box reaches from the larger one's centre, on each axis. Against
            // a larger extent of 1, a box at 0.9 with extent 0.2 reaches 1.1, within the 1.2
            // allowed, and is left out; at 1.1 it reaches 1.3 and stays.
            const Vector3 reach = glm::abs(inner.center - outer.center) + inner.extents;
            return glm::all(glm::lessThanEqual(reach, outer.extents * 1.2f));
        };
        if (std::ranges::none_of(kept, holdsIt)) {
            kept.push_back(box);
        }
    }
    return kept;
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("parts", &Mesh::parts);
    type.Field("readable", &Mesh::isReadable);
}

Mesh::Mesh(MeshData data) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData value) {
    // Checked before anything is assigned, so bad data leaves the old geometry and version in
    // place.
    value.Validate();
    const Bounds bounds = value.CalculateBounds();
    geometry = {std::move(value), bounds, {{CubeOnto(bounds)}}};
    ++version;
}

const Mesh::Geometry& Mesh::Built() const {
    if (geometry) {
        return *geometry;
    }

    MeshData data;
    std::vector<ShadowBox> boxes;
    for (const MeshPart& part : parts) {
        const MeshData solid = part.Build();
        const bool isRound = part.shape != MeshPart::Shape::Box && part.shape != MeshPart::Shape::Quad;
        for (const Matrix4& placement : part.Placements()) {
            data.Append(solid, placement);
            boxes.push_back({placement * CubeOnto(solid.CalculateBounds()), isRound});
        }
    }
    data.RecalculateTangents();

    const Bounds bounds = data.CalculateBounds();
    return *(geometry = {std::move(data), bounds, WithoutTrimmings(std::move(boxes))});
}

}  // namespace Engine
