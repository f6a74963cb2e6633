#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "host/gl/GlVertexArray.h"

namespace Engine {

/// The graphics card's copies of meshes, made when they are first drawn.
class GlMeshes {
public:
    /// Binds it, up to date, and returns its number of indices.
    int Bind(const Mesh& mesh);
    /// The same, with the normals that an outline grows along.
    int BindForOutline(const Mesh& mesh);

    /// Frees the copies of the meshes that are gone.
    void Sweep();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        GlVertexArray array;
        std::optional<uint32_t> version;
        GlBuffer smoothNormals;
        std::optional<uint32_t> smoothNormalsVersion;
    };

    std::unordered_map<ObjectId, Copy> copies;
};

}  // namespace Engine
