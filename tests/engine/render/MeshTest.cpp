/*
 * Checks meshes built from described parts and meshes filled with data at run time. Generated
 * shapes are judged by measures that do not depend on how they were divided into triangles:
 * bounds, enclosed volume and how well normals fit their faces. The remaining tests work on small
 * hand-written triangles whose normals, tangents and bounds are known exactly.
 */
#include "engine/render/Mesh.h"

#include <numbers>

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "support/TestGame.h"

using namespace Engine;

namespace {

Ref<Mesh> MeshOf(TestGame& game, std::string_view parts) {
    // Named by a hash of its text, so that different parts in one game do not share an asset name.
    const std::string name = fmt::format("mesh{}", std::hash<std::string_view>()(parts));
    return game.Author<Mesh>(name, fmt::format("Mesh: {{parts: [{}]}}", parts));
}

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const MeshData& data) {
    float volume = 0;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. For a
        // closed surface the shift changes nothing, but with a face missing it spoils the sum,
        // even if that face lay in a plane through the origin.
        const auto corner = [&](size_t n) { return data.positions[data.indices[i + n]] + Vector3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// The cosine of the widest angle between a vertex's normal and a triangle that uses it.
float WorstNormalOf(const MeshData& data) {
    float worst = 1;
    for (size_t i = 0; i < data.indices.size(); ++i) {
        // i / 3 * 3 is the first index of the triangle that i belongs to.
        const auto corner = [&](size_t n) { return data.positions[data.indices[i / 3 * 3 + n]]; };
        const Vector3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // A triangle with almost no area has no dependable direction, so it is passed over.
        if (glm::length(face) > 1e-6f) {
            worst = std::min(worst, glm::dot(glm::normalize(face), data.normals[data.indices[i]]));
        }
    }
    return worst;
}

TEST(Mesh, EachShapeIsClosedFacesOutwardsAndFillsItsSize) {
    constexpr float pi = std::numbers::pi_v<float>;
    const struct {
        std::string_view part;
        Vector3 size;
        // Worked out from the plain formulas. A rounding of 5 is held to half the size, which
        // makes the cube a sphere of radius 1. The tapered box has ends of 4 and 1 and a height of
        // 3, so 3 / 3 * (4 + 1 + 2) = 7. The last part has a volume of 2 and is mirrored on two
        // axes into four, which gives 8.
        float volume;
    } cases[] = {
        {"size: [1, 2, 3]", {1, 2, 3}, 6},
        {"size: 2, rounding: 5", {2, 2, 2}, 4 * pi / 3},
        {"size: [2, 1, 2], cornerRounding: 1", {2, 1, 2}, pi},
        {"size: [2, 3, 2], taper: 0.5", {2, 3, 2}, 7},
        {"shape: Cylinder, size: [2, 3, 4]", {2, 3, 4}, 6 * pi},
        {"shape: Cone, size: [2, 3, 2]", {2, 3, 2}, pi},
        {"shape: Sphere, size: [2, 4, 2]", {2, 4, 2}, 8 * pi / 3},
        {"shape: Capsule, size: [2, 4, 2]", {2, 4, 2}, 10 * pi / 3},
        {"shape: Torus, size: [4, 1, 4]", {4, 1, 4}, 0.75f * pi * pi},
        {"shape: Polygon, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", {2, 1, 2}, 3},
        {"shape: Polygon, points: [[0, 0], [1, 0], [2, 0], [2, 2], [0, 2]], rounding: 0.05", {2, 1, 2}, 4},
        {"position: [1, 2, 0], rotation: [0, 0, 90], size: [2, 1, 1], mirror: [X, Y]", {3, 6, 1}, 8},
    };

    TestGame game;
    for (const auto& [part, size, volume] : cases) {
        const Ref<Mesh> mesh = MeshOf(game, fmt::format("{{{}, detail: 11}}", part));
        EXPECT_LT(glm::distance(mesh->GetBounds().Size(), size), 0.01f) << part;
        // Flat triangles only approximate a curved surface, hence the margin of 2 percent.
        EXPECT_NEAR(VolumeOf(mesh->Data()), volume, volume * 0.02f) << part;
        // A cosine of 0.9 allows about 26 degrees between a normal and its face.
        EXPECT_GT(WorstNormalOf(mesh->Data()), 0.9f) << part;
    }
}

TEST(Mesh, RefusesPartsThatMakeNoSolid) {
    TestGame game;
    for (const char* part :
         {"{size: 0}", "{detail: 0}", "{rounding: -1}", "{shape: Polygon, points: [[0, 0]]}"}) {
        EXPECT_THROW(MeshOf(game, part), DataError) << part;
    }
}

TEST(Mesh, WorksOutNormalsAndTangentsAndRefusesBrokenData) {
    // The triangle is tiny on purpose: its cross product is only about 1e-6 long and must still
    // give a proper normal.
    MeshData data{.positions = {{0, 0, 0}, {0, 0.001f, 0}, {0.001f, 0, 0}},
                  .uvs = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                  .indices = {0, 1, 2}};
    data.RecalculateNormals();
    data.RecalculateTangents();
    EXPECT_LT(glm::distance(data.normals[0], Vector3(0, 0, -1)), 1e-4f);
    // The tangent follows u along +x. Its w of -1 turns the cross product of normal and tangent,
    // (0, -1, 0), into +y, the way v grows.
    EXPECT_LT(glm::distance(data.tangents[0], Vector4(1, 0, 0, -1)), 1e-4f);

    const auto mesh = CreateAsset<Mesh>(data);
    // Three positions allow indices 0 to 2, and the next line gives one texture coordinate for
    // three positions. Both are refused, and the mesh keeps its earlier data.
    EXPECT_THROW(mesh->SetData({.positions = data.positions, .indices = {0, 1, 3}}), std::invalid_argument);
    EXPECT_THROW(mesh->SetData({.positions = data.positions, .uvs = {{0, 0, 0}}}), std::invalid_argument);
    EXPECT_EQ(mesh->Data().indices, data.indices);
}

TEST(Mesh, TakesGeometryBuiltAtRunTimeWithThirdTextureCoordinates) {
    // A square in the plane z = 2, facing -z, its texture running along x.
    MeshData data{.positions = {{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}},
                  .uvs = {{0, 0, 0.5f}, {0, 1, 0.5f}, {1, 1, 0.25f}, {1, 0, 0.25f}},
                  .indices = {0, 1, 2, 0, 2, 3}};
    data.RecalculateNormals();
    data.RecalculateTangents();
    const auto mesh = CreateAsset<Mesh>();
    mesh->MarkDynamic();
    // Taken before the data is set, so that the rise in version can be put down to SetData.
    const uint32_t version = mesh->Version();
    mesh->SetData(data);

    EXPECT_GT(mesh->Version(), version);
    EXPECT_TRUE(mesh->IsDynamic());
    EXPECT_EQ(mesh->Data().uvs, data.uvs);
    EXPECT_EQ(mesh->GetBounds().center, Vector3(0.5f, 0.5f, 2));
    // The square is flat, so its bounds have no depth.
    EXPECT_EQ(mesh->GetBounds().extents, Vector3(0.5f, 0.5f, 0));
    for (size_t i = 0; i < data.positions.size(); ++i) {
        EXPECT_LT(glm::distance(mesh->Data().normals[i], Vector3(0, 0, -1)), 1e-5f) << i;
        EXPECT_LT(glm::distance(Vector3(mesh->Data().tangents[i]), Vector3(1, 0, 0)), 1e-5f) << i;
    }

    MeshData placed;
    placed.Append(mesh->Data(), glm::translate(Matrix4(1), Vector3(3, 0, 0)));
    EXPECT_EQ(placed.uvs, data.uvs) << "placing a copy leaves its texture coordinates alone";
    EXPECT_FALSE(CreateAsset<Mesh>(data)->IsDynamic());
}

}  // namespace
