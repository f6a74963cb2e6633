/*
 * Keeps one copy per mesh id and refills it when the mesh's version differs from the one last
 * uploaded. Bind packs the separate channels of the mesh data into a single interleaved buffer and
 * leaves its vertex array bound for the draw. BindForOutline builds on Bind and adds a second
 * buffer of smoothed normals, tracked by a version of its own. Sweep drops copies by id, and since
 * that frees GL objects, the context must be current.
 */
#include "host/gl/GlMeshes.h"

#include <map>

#include "engine/base/Numbers.h"
#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

// The layout that Bind describes to GL by offsets, so a change here needs one there. The locations
// 0 to 4 agree with the inputs of the surface shader.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    std::array<uint8_t, 4> color;
    float tint;
};

// An empty channel gives the fallback to all vertices. One that is not empty must be as long as
// the positions, since the index is not checked.
template <class T>
T ValueAt(const std::vector<T>& channel, size_t index, T fallback) {
    return channel.empty() ? fallback : channel[index];
}

std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices;
    vertices.reserve(data.positions.size());
    for (size_t i = 0; i < data.positions.size(); ++i) {
        // A mesh without tints gets 1, which lets the instance's colour through in full in the
        // surface shader; 0 would keep the vertex's own colour.
        vertices.push_back(
            {data.positions[i], ValueAt(data.normals, i, Direction::up), Vector2(ValueAt(data.uvs, i, {})),
             PackColor(ValueAt(data.colors, i, Color::White())), ValueAt(data.tints, i, 1.0f)});
    }
    return vertices;
}

/// One normal for all the vertices in one place, so that growing along it opens no cracks at sharp edges.
std::vector<Vector3> SmoothNormals(const MeshData& data) {
    // Rounds to 1/4096 of a unit, so that tiny differences still count as one place: 0.5 gives
    // 2048, and 0.50005 gives 2048.2 and so 2048 too. Coordinates must stay within about 524288
    // either way to fit an int.
    const auto placeOf = [](Vector3 position) {
        position *= 4096;
        return std::tuple(RoundToInt(position.x), RoundToInt(position.y), RoundToInt(position.z));
    };

    std::map<std::tuple<int, int, int>, Vector3> sums;
    for (size_t i = 0; i < data.positions.size(); ++i) {
        // Without normals, the direction from the mesh's origin stands in. At a cube's corner the
        // normals along x, y and z add up to (1, 1, 1), which the second pass normalises to about
        // 0.577 each.
        sums[placeOf(data.positions[i])] += ValueAt(data.normals, i, Normalized(data.positions[i]));
    }

    std::vector<Vector3> normals;
    normals.reserve(data.positions.size());
    for (const Vector3& position : data.positions) {
        normals.push_back(Normalized(sums[placeOf(position)]));
    }
    return normals;
}

GlUsage UsageOf(const Mesh& mesh) {
    return mesh.IsDynamic() ? GlUsage::Dynamic : GlUsage::Static;
}

}  // namespace

int GlMeshes::Bind(const Mesh& mesh) {
    Copy& copy = copies[mesh.Id()];
    // A new copy has no version, which differs from any number, so the first call always fills it.
    // The exchange stores the new version in the same step.
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) {
        copy.array.Fill(Interleave(mesh.Data()),
                        {{0, 3, offsetof(Vertex, position)},
                         {1, 3, offsetof(Vertex, normal)},
                         {2, 2, offsetof(Vertex, uv)},
                         {3, 4, offsetof(Vertex, color), GlAttribute::Type::Fraction},
                         {4, 1, offsetof(Vertex, tint)}},
                        mesh.Data().indices, UsageOf(mesh));
    }
    copy.array.Bind();
    return copy.array.IndexCount();
}

int GlMeshes::BindForOutline(const Mesh& mesh) {
    // Bind comes first because GL stores attribute pointers in the vertex array that is bound, and
    // the normals have to join this mesh's own.
    const int indexCount = Bind(mesh);
    Copy& copy = copies[mesh.Id()];
    // Bind has already brought the main version up to date, so it cannot tell whether the normals
    // are stale. With a version of their own, they are worked out just for meshes that are
    // outlined.
    if (std::exchange(copy.smoothNormalsVersion, mesh.Version()) != mesh.Version()) {
        copy.smoothNormals.Fill(SmoothNormals(mesh.Data()), UsageOf(mesh));
        // Location 5, three floats, from offset 0: the smoothNormal input of the outline shader.
        copy.smoothNormals.FeedVertices({{5, 3, 0}});
    }
    return indexCount;
}

void GlMeshes::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return !FindObject(entry.first); });
}

}  // namespace Engine
