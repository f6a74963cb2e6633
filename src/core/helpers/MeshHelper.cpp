/*
 * Builds new meshes from the data of existing ones, leaving the sources as they were. The renderer
 * overload of CombineMeshes only pairs each mesh with its world matrix and leaves the checks and
 * the merging to the other.
 */
#include "core/helpers/MeshHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace Quenloft::Helpers::MeshHelper {

std::shared_ptr<Mesh> CreateInvertedMesh(Ref<Mesh> originMesh) {
    const MeshData& origin = originMesh->Data();
    MeshData inverted{.positions = origin.positions, .uvs = origin.uvs};

    for (const Vector3& normal : origin.normals) {
        inverted.normals.push_back(-normal);
    }
    for (const Vector4& tangent : origin.tangents) {
        // The bitangent is the cross product of normal and tangent times w, so negating w along
        // with the normal keeps its direction.
        inverted.tangents.emplace_back(Vector3(tangent), -tangent.w);
    }
    // Reading the indices backwards reverses each triangle's winding, so the other side becomes
    // the front: 0 1 2, 2 1 3 turns into 3 1 2, 2 1 0.
    inverted.indices.assign(origin.indices.rbegin(), origin.indices.rend());
    return CreateAsset<Mesh>(std::move(inverted));
}

std::shared_ptr<Mesh> CombineMeshes(const std::vector<PlacedMesh>& meshes) {
    // Two meshes are enough to pass.
    if (meshes.size() < 2) {
        Log::Error("Meshes length need to greater than 2!!!");
        return nullptr;
    }

    MeshData combined;
    for (const auto& [mesh, placement] : meshes) {
        if (!mesh->IsReadable()) {
            Log::Error("Mesh {} is not Readable", mesh->Name());
            // One unreadable mesh gives up the whole result, including what has been appended so
            // far.
            return nullptr;
        }
        combined.Append(mesh->Data(), placement);
    }
    return CreateAsset<Mesh>(std::move(combined));
}

std::shared_ptr<Mesh> CombineMeshes(const std::vector<Ref<MeshRenderer>>& renderers) {
    std::vector<PlacedMesh> meshes;
    meshes.reserve(renderers.size());
    for (const Ref<MeshRenderer> renderer : renderers) {
        // The vertices end up in world space, so the result appears in place only on an object
        // with an identity transform.
        meshes.push_back({renderer->GetMesh(), renderer->GetTransform()->LocalToWorld()});
    }
    return CombineMeshes(meshes);
}

}  // namespace Quenloft::Helpers::MeshHelper
