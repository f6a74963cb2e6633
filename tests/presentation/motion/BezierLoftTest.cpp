/*
 * Checks the mesh that is built by carrying a profile along a spline: vertex counts, triangle
 * order, texture coordinates and the shape of single rings. Loft spawns a spline, a mesh renderer
 * and the loft on one object and runs a frame, after which DataOf reads the mesh from the
 * renderer. Further tests cover thick bands, loops, a profile taken from a child path, profiles
 * too short to build from, and following a spline that changes.
 */
#include "presentation/motion/BezierLoft.h"

#include <gtest/gtest.h>

#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

/// A straight spline of three units along z, whose frames are all upright.
constexpr std::string_view straight = R"(controlPoints: [
    {position: [0, 0, 0], outTangentHandle: [0, 0, 1]},
    {position: [0, 0, 3], inTangentHandle: [0, 0, 2]}])";

/// The triangles' corners, as the indices of their vertices.
using Triangles = std::vector<uint32_t>;

class BezierLoftTest : public testing::Test {
protected:
    Ref<BezierLoft> Loft(std::string_view spline, std::string_view fields) {
        const auto loft = game.Spawn<BezierLoft>(
            fmt::format("components: [Bezier: {{{}}}, MeshRenderer, BezierLoft: {{{}}}]", spline, fields));
        game.Step();
        return loft;
    }

    // Returns a reference into the mesh, which has to exist: a loft that built nothing has no mesh
    // to read from.
    static const MeshData& DataOf(Ref<BezierLoft> loft) {
        return loft->GetComponent<MeshRenderer>()->GetMesh()->Data();
    }

    PresentationGame game;
};

}  // namespace

TEST_F(BezierLoftTest, RingsOfTheProfileAreJoinedByTwoTrianglesForEachEdge) {
    // The default profile has two points, (0, 0) and (1, 1). Open, it has one edge and gives 20 *
    // 1 * 6 = 120 indices; closed, the way back is a second edge and the count is 240.
    const struct {
        const char* close;
        size_t quadsPerRingPair;
    } cases[] = {{"false", 1}, {"true", 2}};
    for (const auto& [close, quads] : cases) {
        const MeshData& data = DataOf(Loft(straight, fmt::format("close: {}", close)));
        // A ring has three vertices whether closed or not, as the first is repeated at the end to
        // let the texture reach u = 1.
        ASSERT_EQ(data.positions.size(), 21 * 3) << close;
        EXPECT_EQ(data.indices.size(), 20 * quads * 6) << close;
        // Vertices 0 to 2 are the first ring and 3 to 5 the second, so this is the quad between
        // their first edges.
        EXPECT_EQ(Triangles(data.indices.begin(), data.indices.begin() + 6), (Triangles{3, 0, 1, 3, 1, 4}));
        if (quads == 2) {
            EXPECT_EQ(Triangles(data.indices.begin() + 6, data.indices.begin() + 12),
                      (Triangles{4, 1, 2, 4, 2, 5}))
                << "through the vertex that repeats the first";
        }

        // Each ring lies across its frame, and the texture runs round it and along the spline.
        const struct {
            size_t vertex;
            Vector3 position, uv;
        } vertices[] = {
            {0, {0, 0, 0}, {0, 0, 0}},           {1, {1, 1, 0}, {0.5f, 0, 0}}, {2, {0, 0, 0}, {1, 0, 0}},
            {31, {1, 1, 1.5f}, {0.5f, 0.5f, 0}}, {62, {0, 0, 3}, {1, 1, 0}},
        };
        // Vertex 31 is 10 * 3 + 1, the second corner of ring 10 of 20: halfway along, hence z =
        // 1.5 and v = 0.5. Vertex 62 is the last one of the last ring.
        for (const auto& [vertex, position, uv] : vertices) {
            EXPECT_LT(glm::distance(data.positions[vertex], position), 1e-5f) << close << ", " << vertex;
            EXPECT_EQ(data.uvs[vertex], uv) << close << ", " << vertex;
        }
        EXPECT_EQ(data.normals.size(), data.positions.size());
        EXPECT_EQ(data.tangents.size(), data.positions.size());
    }
}

TEST_F(BezierLoftTest, ABandDoublesTheProfileBackwardsBesideItsOwnSide) {
    const MeshData& data = DataOf(
        Loft(straight,
             "profile: [[0, 0], [1, 0]], duplicationClose: true, thickness: 0.1, close: true, subCount: 2"));
    // The two points run to the right, then come back in reverse order 0.1 higher, and the first
    // closes the ring, which makes five vertices.
    const std::vector<Vector3> firstRing(data.positions.begin(), data.positions.begin() + 5);
    EXPECT_EQ(firstRing, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 0.1f, 0}, {0, 0.1f, 0}, {0, 0, 0}}));
    EXPECT_EQ(data.indices.size(), 2 * 4 * 6) << "four sides between each pair of the three rings";
}

TEST_F(BezierLoftTest, ALoopRunsOnAlongTheClosingSegmentButEndsShortOfTheFirstRing) {
    const MeshData& data = DataOf(Loft(R"(loop: true, controlPoints: [
        {position: [0, 0, 0], inTangentHandle: [-1, 0, 0], outTangentHandle: [1, 0, 0]},
        {position: [3, 0, 0], inTangentHandle: [2, 0, 0], outTangentHandle: [4, 0, 0]},
        {position: [6, 0, 0], inTangentHandle: [5, 0, 0], outTangentHandle: [7, 0, 0]}])",
                                       "subCount: 4"));
    // Four rings to each of the three segments, and one more at the end of the one before the last point.
    ASSERT_EQ(data.positions.size(), 13 * 3);
    EXPECT_EQ(data.indices.size(), 12 * 6);
    constexpr size_t ring = 3;  // vertices to a ring
    EXPECT_EQ(data.positions[8 * ring], Vector3(6, 0, 0));
    EXPECT_EQ(data.positions[9 * ring], Vector3(6, 0, 0)) << "the closing segment starts there again";
    // Ring 12 is three of four steps into the third segment, so v is (2 + 3/4) / 2 = 11/8,
    // measured against the two segments that an open spline would have.
    EXPECT_EQ(data.uvs[12 * ring].y, 11.0f / 8) << "the texture runs on past 1 along the closing segment";
    // At t = 0.75 the closing curve from x = 6 through handles at 7 and -1 has come to x = 0.66,
    // not yet to 0.
    EXPECT_GT(glm::distance(data.positions[12 * ring], Vector3(0)), 0.5f);
}

TEST_F(BezierLoftTest, APathReplacesTheProfileAndTooShortAProfileLeavesTheMeshAsItWas) {
    const auto loft = game.Spawn<BezierLoft>(fmt::format(R"(
        components: [Bezier: {{{}}}, MeshRenderer, BezierLoft: {{profilePath: Profile, subCount: 1}}]
        children:
          - name: Profile
            components:
              - PolyPath:
                  points: [{{position: [2, 0, 9]}}, {{position: [0, 3, 9]}}, {{position: [-2, 0, 9]}}])",
                                                         straight));
    game.Step();
    const Ref<Mesh> mesh = loft->GetComponent<MeshRenderer>()->GetMesh();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsDynamic());
    // The path's points lie at z = 9, but the ring lies at z = 0: a profile takes just x and y
    // from its path.
    const std::vector<Vector3> firstRing(mesh->Data().positions.begin(), mesh->Data().positions.begin() + 4);
    EXPECT_EQ(firstRing, (std::vector<Vector3>{{2, 0, 0}, {0, 3, 0}, {-2, 0, 0}, {2, 0, 0}}));

    // The version has to rise with a rebuild, since the mesh object itself stays the same and
    // cannot show the change.
    const uint32_t version = mesh->Version();
    loft->Build();
    EXPECT_EQ(loft->GetComponent<MeshRenderer>()->GetMesh(), mesh) << "rebuilt in place";
    EXPECT_GT(mesh->Version(), version);

    // A single point has no edge to loft, so the next build must give up and leave the old
    // vertices in place.
    loft->GetObject()->Find("Profile")->GetComponent<PolyPath>()->SetPoints({{}});
    EXPECT_TRUE(loft->ValidateProfile()) << "not until the next build";
    EXPECT_EQ(loft->GenerateMesh(), mesh);
    EXPECT_FALSE(loft->ValidateProfile());
    EXPECT_EQ(mesh->Data().positions.size(), 2 * 4) << "unchanged";

    const auto bare = Loft(straight, "profile: [[0, 0]]");
    EXPECT_FALSE(bare->GetComponent<MeshRenderer>()->GetMesh()) << "it never had one";
}

TEST_F(BezierLoftTest, FollowsItsSplineEveryFrameOnlyWithAutoUpdate) {
    for (const bool autoUpdate : {false, true}) {
        const auto loft = Loft(straight, fmt::format("subCount: 2, autoUpdate: {}", autoUpdate));
        std::vector<Bezier::Point> points = loft->GetComponent<Bezier>()->ControlPoints();
        // Just the point moves and its handle stays, which is enough because the last ring stands
        // on the point itself.
        points[1].position.z = 6;
        loft->GetComponent<Bezier>()->SetControlPoints(points);
        game.Step();
        EXPECT_EQ(DataOf(loft).positions.back().z, autoUpdate ? 6 : 3) << autoUpdate;
    }
}
