#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Asset.h"
#include "engine/render/MeshPart.h"

namespace Engine {

/// A shape to draw: authored as an assembly of parts, which is built when first needed, or given at run time.
class Mesh : public Asset {
public:
    /// A box that stands in for some of the mesh when its shadow is drawn.
    struct ShadowBox {
        Matrix4 placement;  ///< Of a cube from -1 to 1.
        bool isRound = false;
    };

    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return Built().data; }
    /// Throws as MeshData::Validate does, and is then unchanged.
    void SetData(MeshData value);
    /// In its own space.
    Bounds GetBounds() const { return Built().bounds; }
    const std::vector<ShadowBox>& ShadowBoxes() const { return Built().shadowBoxes; }

    /// Whether its author lets the game build on its data.
    bool IsReadable() const { return isReadable; }
    /// Tells the back end that the data will change often, as for a mesh rebuilt every frame, so that it
    /// keeps its copy where rewriting is cheap. Drawing is the same either way.
    void MarkDynamic() { isDynamic = true; }
    bool IsDynamic() const { return isDynamic; }
    /// Goes up with each change of the data.
    uint32_t Version() const { return version; }

private:
    struct Geometry {
        MeshData data;
        Bounds bounds;
        std::vector<ShadowBox> shadowBoxes;
    };

    const Geometry& Built() const;

    std::vector<MeshPart> parts;
    bool isReadable = true;
    bool isDynamic = false;

    mutable std::optional<Geometry> geometry;
    uint32_t version = 0;
};

}  // namespace Engine
