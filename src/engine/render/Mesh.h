#pragma once

#include <cstdint>

#include "engine/object/Asset.h"
#include "engine/render/MeshData.h"

namespace Engine {

/// A shape to draw.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh() = default;
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    /// Throws as MeshData::Validate does, and is then unchanged.
    void SetData(MeshData value);
    /// In its own space.
    Bounds GetBounds() const { return bounds; }

    /// Whether its author lets the game build on its data.
    bool IsReadable() const { return isReadable; }
    /// Goes up with each change of the data.
    uint32_t Version() const { return version; }

private:
    bool isReadable = true;

    MeshData data;
    Bounds bounds;
    uint32_t version = 0;
};

}  // namespace Engine
