/*
 * Checks the scene helpers for moving, copying, searching and destroying object trees, plus the
 * grid, mesh and tool components, by spawning small trees from text and comparing world or local
 * values. The fixture's game is built first and registers the toolkit's types and a test
 * component, so the spawned text can name them. Helpers then act on live transforms, and a frame
 * is stepped where an effect arrives late. Failures that are only logged are read back from the
 * log watch.
 */
#include <gmock/gmock.h>

#include "core/RegisterTypes.h"
#include "core/helpers/ComponentHelper.h"
#include "core/helpers/Const.h"
#include "core/helpers/GridLayoutGroup3D.h"
#include "core/helpers/MeshHelper.h"
#include "core/helpers/RectTransformData.h"
#include "core/helpers/TransformExt.h"
#include "engine/content/Type.h"
#include "engine/render/Screen.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace Quenloft::Helpers;
using namespace VantorGames::Utils;
using testing::ElementsAre;

namespace {

// Compares by distance, not by equality, because positions that pass through rotations pick up
// small float errors.
MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

// Registering both snapshots as named fields lets spawned text fill them. The component also
// serves as the thing to look for in the search test.
struct Peg : Component {
    static void Describe(Type<Peg>& type) {
        type.Field("placement", &Peg::placement);
        type.Field("layout", &Peg::layout);
    }

    TransformData placement;
    RectTransformData layout;
};

class SceneHelpersTest : public testing::Test {
protected:
    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<Peg>();
    }};
};

}  // namespace

// LiftHierarchy puts the whole tree directly under the container, parents before their children.
// A1 starts at z = 1 + 1 = 2 from P, so turning P by 90 degrees about y carries it to x = 2
// although it is no longer P's child. P itself stays at the world origin and does not take on the
// container's (9, 9, 9).
TEST_F(SceneHelpersTest, ALiftedTreeLiesFlatInOrderAndStillMovesAsOne) {
    const auto container = game.Spawn("position: [9, 9, 9]");
    const auto root = game.Spawn(R"(
        name: P
        children:
          - {name: A, position: [0, 0, 1], children: [{name: A1, position: [0, 0, 1]}]}
          - {name: B})");
    TransformExt::LiftHierarchy(root->GetTransform(), true, container->GetTransform());

    std::string names;
    for (const auto child : TransformExt::GetChildren(container->GetTransform())) {
        names += child == root->GetTransform() ? "P " : child->Name() + " ";
    }
    EXPECT_EQ(names, "P A A1 B ");

    root->GetTransform()->SetEulerAngles({0, 90, 0});
    // The followers are read only after a frame has run since the root was turned.
    game.Step();
    EXPECT_THAT(container->Find("A1")->GetTransform()->Position(), IsAt(2, 0, 0));
}

// The children's destroy events make the order visible: B switches the root on and A switches it
// off. Only if B goes first and A last does the root end up inactive. Both still count as children
// until the frame is stepped.
TEST_F(SceneHelpersTest, ChildrenAreDestroyedLastFirstAtTheEndOfTheFrame) {
    const auto root = game.Spawn(R"(
        children:
          - {name: A, components: [{EngineLifecycleEvent: {onDestroyEvent: {target: .., call: SetActive, with: false}}}]}
          - {name: B, components: [{EngineLifecycleEvent: {onDestroyEvent: {target: .., call: SetActive, with: true}}}]})");
    TransformExt::DestroyChildren(root->GetTransform());
    EXPECT_EQ(root->ChildCount(), 2);

    game.Step();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_FALSE(root->IsActive()) << "A must have the last word";
}

// The source sits at world (5, 4, 0), since its local y of 1 is scaled by the parent's 4. Copied
// in Self space, the local (0, 1, 0) lands at (0, 2, 0) under a parent of scale 2.
TEST_F(SceneHelpersTest, PlacementsAreCopiedInTheSpaceAskedFor) {
    const auto source =
        game.Spawn("{position: [5, 0, 0], scale: 4, children: [{name: A, position: [0, 1, 0]}]}")
            ->Child(0)
            ->GetTransform();
    const auto copy = game.Spawn("{scale: 2, children: [{name: B, scale: 3}]}")->Child(0)->GetTransform();

    TransformHelper::CloneTransform(copy, source, TransformConstraint::Position, Space::Self);
    EXPECT_THAT(copy->Position(), IsAt(0, 2, 0));
    EXPECT_THAT(copy->LocalScale(), IsAt(3, 3, 3));

    // World space applies to the position, but the scale that arrives is the source's local 1, not
    // a value worked out from its world scale of 4.
    TransformHelper::CloneTransform(copy, source, TransformConstraint::All, Space::World);
    EXPECT_THAT(copy->Position(), IsAt(5, 4, 0));
    EXPECT_THAT(copy->LocalScale(), IsAt(1, 1, 1));

    TransformExt::ResetTransform(copy);
    // This copy does keep the world scale: 4 under a parent of scale 2 becomes a local scale of 2.
    TransformExt::CopyTransfrom(copy, source);
    EXPECT_THAT(TransformData(copy, Space::World).Position(), IsAt(5, 4, 0));
    EXPECT_THAT(TransformData(copy, Space::World).Scale(), IsAt(4, 4, 4));
    EXPECT_THAT(TransformData(copy, Space::Self).Scale(), IsAt(2, 2, 2));
}

// Only children present in both trees are paired. A2 has no partner in the source and keeps its
// scale of 7, while B has none in the copy and is passed over. A single number in the text fills
// all three axes, so position 1 reads as (1, 1, 1).
TEST_F(SceneHelpersTest, ATreeIsCopiedAsFarAsBothTreesReach) {
    const auto source =
        game.Spawn("children: [{name: A, position: 1, children: [{name: A1, scale: 3}]}, {name: B}]");
    const auto copy = game.Spawn("children: [{name: A, children: [{name: A1}, {name: A2, scale: 7}]}]");
    TransformExt::CopyTransfromRecursive(copy->GetTransform(), source->GetTransform());
    EXPECT_THAT(copy->Find("A")->GetTransform()->Position(), IsAt(1, 1, 1));
    EXPECT_THAT(copy->Find("A/A1")->GetTransform()->LocalScale(), IsAt(3, 3, 3));
    EXPECT_THAT(copy->Find("A/A2")->GetTransform()->LocalScale(), IsAt(7, 7, 7));
}

TEST_F(SceneHelpersTest, SnapshotsCanBeAuthored) {
    const auto peg = game.Spawn<Peg>(R"(
        rect: {}
        components:
          - Peg: {placement: {eulerAngles: [0, 90, 0]}, layout: {offsetMin: [1, 2], offsetMax: [11, 22]}})");
    // The text gives no scale, so this also checks that it defaults to one: (1, 1, 1) turned by 90
    // degrees about y is (1, 1, -1).
    EXPECT_THAT(peg->placement.Rotation() * peg->placement.Scale(), IsAt(1, 1, -1));
    peg->layout.ApplyDataTo(peg->GetRectTransform());
    // The size follows from the offsets: 11 - 1 = 10 and 22 - 2 = 20.
    EXPECT_EQ(peg->GetRectTransform()->Size(), Vector2(10, 20));
}

TEST_F(SceneHelpersTest, SearchesHonourInactiveLevels) {
    const auto root = game.Spawn(
        "{components: [Peg], children: [{name: Off, active: false, components: [Peg], children: [{name: "
        "Leaf}]}]}");
    const auto leaf = root->Find("Off/Leaf");
    // The flag says whether inactive objects count. Without it the search climbs past Off to the
    // root; with it the nearer Off is found.
    EXPECT_EQ(ComponentHelper::GetComponentInParent<Peg>(leaf->GetTransform(), false)->GetObject(), root);
    EXPECT_EQ(ComponentHelper::GetComponentInParent<Peg>(leaf->GetTransform(), true)->Name(), "Off");

    Ref<Peg> found;
    EXPECT_TRUE(ComponentHelper::TryGetComponentInParent(leaf->GetTransform(), found));
    // The search above skipped Off, so this removes the root's Peg. The one left is on the
    // inactive Off, which is why only the last lookup, the one that includes inactive objects,
    // still succeeds.
    DestroyNow(found);
    EXPECT_FALSE(ComponentHelper::TryGetComponentInChildren(root->GetTransform(), found));
    EXPECT_FALSE(ComponentHelper::FindObjectOfType<Peg>(false));
    EXPECT_TRUE(ComponentHelper::FindObjectOfType<Peg>(true));

    // The root has lost its Peg, so the first call adds one and the second must return that same
    // one.
    const auto added = GameObjectExtensions::GetOrAddComponent<Peg>(root);
    EXPECT_EQ(ComponentHelper::GetOrAddComponent<Peg>(root->GetTransform()), added);

    // The last argument asks for the children too. The layer reaches Leaf through the inactive
    // Off, while the tag stays on the root.
    GameObjectExt::SetLayer(root, Const::EngineLayerMask::UI(), true);
    GameObjectExt::SetTag(root, "Player", false);
    EXPECT_EQ(leaf->Layer(), Layers::ui);
    EXPECT_EQ(leaf->Tag(), "Untagged");
}

// A snapshot holds both an anchored position and the corner offsets, which can disagree after a
// setter. On applying it the offsets decide x and y, so 70 and 70 are lost and (3, -8) stays, but
// the depth of 5 is taken over.
TEST_F(SceneHelpersTest, ARectangleSnapshotRestoresTheLayoutAndItsOffsetsWin) {
    const auto root = game.Spawn(
        "{rect: {size: [400, 400]}, children: [{name: A, rect: {anchor: stretch-top, position: [3, -8], "
        "size: [-20, 50]}}, {name: B}]}");
    const auto original = root->Child(0)->GetRectTransform();
    const auto copy = root->Child(1)->GetRectTransform();
    TransformHelper::CloneRectTransform(copy, original);
    EXPECT_EQ(copy->WorldCorners(), original->WorldCorners());

    RectTransformData data(original);
    data.SetAnchoredPosition3D({70, 70, 5});
    ExtensionMethods::ApplyRectTransformData(copy, data);
    EXPECT_THAT(copy->AnchoredPosition3D(), IsAt(3, -8, 5));

    // The two-dimensional setter also puts the depth back to 0.
    data.SetAnchoredPosition({1, 2});
    EXPECT_THAT(data.AnchoredPosition3D(), IsAt(1, 2, 0));
}

// Positions are worked out on waking, so the later turn leaves them where they were, while the
// angles reported are the current ones, -90 read as 270. A step is cell size plus spacing: 2, 3
// and 5. The grid's x runs along world x, its y along falling z and its z upwards, with x varying
// fastest.
TEST_F(SceneHelpersTest, AGridFixesItsCellsWhenItWakes) {
    const auto grid = game.Spawn<GridLayoutGroup3D>(R"(
        position: [10, 0, 0]
        components: [{GridLayoutGroup3D: {gridSize: [4, 3, 2], cellSize: [1, 2, 3], cellSpacing: [1, 1, 2]}}])");
    grid->GetTransform()->SetEulerAngles({0, -90, 0});

    const std::vector<TransformData> cells = grid->GetLayoutDataAsList();
    ASSERT_EQ(cells.size(), 24);
    EXPECT_THAT(cells[0].Position(), IsAt(7, 1.5f, 3));
    // Index 13 = 1 + 4 * (0 + 3 * 1), so x = 10 - 3 + 2 = 9, the height is 1.5 + 5 = 6.5 and z
    // stays at 3. The first layer's height of 1.5 is half a cell's depth of 3.
    EXPECT_THAT(cells[13].Position(), IsAt(9, 6.5f, 3));
    EXPECT_THAT(cells[23].Position(), IsAt(13, 6.5f, -3));
    EXPECT_THAT(cells[0].EulerAngles(), IsAt(0, 270, 0));

    EXPECT_FALSE(grid->IsOutOfRange(-1));
    EXPECT_TRUE(grid->IsOutOfRange(24));
    // A grid with no cells along one axis is refused while its content loads.
    EXPECT_THROW(game.Spawn("components: [{GridLayoutGroup3D: {gridSize: [0, 1, 1]}}]"), DataError);
}

// Turning a mesh inside out negates the normals, flips the sign in the tangent's w and reverses
// the winding.
TEST_F(SceneHelpersTest, MeshesAreTurnedInsideOutAndCombined) {
    const auto triangle = CreateAsset<Mesh>(MeshData{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                                                     .normals = std::vector(3, Vector3(0, 0, -1)),
                                                     .tangents = std::vector(3, Vector4(1, 0, 0, 1)),
                                                     .indices = {0, 1, 2}});
    const auto inverted = MeshHelper::CreateInvertedMesh(triangle);
    EXPECT_EQ(inverted->Data().normals[0], Vector3(0, 0, 1));
    EXPECT_EQ(inverted->Data().tangents[0], Vector4(1, 0, 0, -1));

    const auto renderers = game.Spawn(
                                   "{components: [MeshRenderer], children: [{name: A, position: 2, "
                                   "components: [MeshRenderer]}]}")
                               ->GetComponentsInChildren<MeshRenderer>();
    renderers[0]->SetMesh(triangle);
    renderers[1]->SetMesh(inverted);
    const auto both = MeshHelper::CombineMeshes(renderers);
    // The second mesh's indices are shifted by the 3 vertices before it, so its reversed 2, 1, 0
    // become 5, 4, 3. Vertices move by their renderer's placement: (0, 1, 0) at offset 2 gives (2,
    // 3, 2).
    EXPECT_THAT(both->Data().indices, ElementsAre(0, 1, 2, 5, 4, 3));
    EXPECT_THAT(both->Data().positions[4], IsAt(2, 3, 2));

    // An unreadable mesh or a lone renderer gives a null result and one logged error, not an
    // exception.
    renderers[1]->SetMesh(game.Author<Mesh>("sealed", "Mesh: {readable: false}"));
    EXPECT_FALSE(MeshHelper::CombineMeshes(renderers));
    EXPECT_FALSE(MeshHelper::CombineMeshes(std::vector{renderers[0]}));
    EXPECT_THAT(LogWatch::TakeErrors(),
                ElementsAre("Mesh sealed is not Readable", "Meshes length need to greater than 2!!!"));
}

// The frame settings take effect on spawning, with no frame stepped, and asking for a target rate
// also switches vertical sync off.
TEST_F(SceneHelpersTest, TheToolComponentsAreConfiguredFromContent) {
    game.Spawn(R"(
        components:
          - FPSRequest: {targetFPS: 30}
          - ScreenShotHelper: {captureKeyCode: P, screenShotConfigurations: [{width: 9, height: 16}]})");
    EXPECT_EQ(Screen::GetPacing().targetFrameRate, 30);
    EXPECT_FALSE(Screen::GetPacing().isVerticalSync);
}
