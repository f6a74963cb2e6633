#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace Quenloft::Helpers::MeshHelper {

struct PlacedMesh {
    Engine::Ref<Engine::Mesh> mesh;
    Engine::Matrix4 placement{1};
};

/// The same shape turned inside out, without its colours.
std::shared_ptr<Engine::Mesh> CreateInvertedMesh(Engine::Ref<Engine::Mesh> originMesh);

/// One mesh of them all. Fewer than two, or one that is not readable, is logged as an error and gives none.
std::shared_ptr<Engine::Mesh> CombineMeshes(const std::vector<PlacedMesh>& meshes);
/// The same, with each renderer's mesh where it is in the world.
std::shared_ptr<Engine::Mesh> CombineMeshes(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers);

}  // namespace Quenloft::Helpers::MeshHelper
