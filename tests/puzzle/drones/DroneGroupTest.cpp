/*
 * Follows a group of drones from its landing on the tray through drag, drop and grab to its
 * removal. Shapes are dealt by the fixture as lists of cell offsets. They rest in the tray packed
 * at 1 / 1.5 of the cell spacing and spread to full cells when dragged, so many expected positions
 * are divided by 1.5. A drop is checked against the grid as a whole: either each drone gets its
 * box and one grab event goes out, or the group returns to the tray. The fixture records those
 * events for the tests to inspect.
 */
#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "core/helpers/GameObjectExt.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/DroneFixture.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;

namespace {

constexpr float near = 1e-4f;

// Compares component by component, each within 1e-4, and prints both vectors on failure, which a
// bare comparison would not do.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
    if (glm::all(glm::lessThan(glm::abs(actual - expected), Vector3(near)))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

class DroneGroupTest : public DroneFixture {
protected:
    // The listener captures the fixture and is tied to no scene object, hence Unowned. Payloads
    // are kept in order of arrival, so a test can check how many grabs there were as well as what
    // they carried.
    DroneGroupTest() {
        GameEventHandler::AddActionEvent(DroneGroupEventCode::OnAnimateGrab,
                                         GameEventHandler::ParamListener::Unowned(
                                             [this](const Payload& payload) { grabs.push_back(payload); }));
    }

    Vector3 LocalOf(const DroneGroup& group, size_t drone) const {
        return group.Drones().at(drone).Drone->GetTransform()->LocalPosition();
    }

    std::vector<Payload> grabs;
};

}  // namespace

TEST_F(DroneGroupTest, AShapeLandsPackedAroundItsTrayAnchorWithTheAnchorDroneAtItsOrigin) {
    // The anchor drone is the first one, at (1, 0), so the shape is moved by minus its place.
    const Ref<DroneGroup> group = Deal({{1, 0}, {0, 0}, {1, 1}}, {}, false);
    const Vector3 anchor = trayAnchor->Position();
    // The group enters three units above its place in the tray and is not ready until it has come
    // down.
    EXPECT_TRUE(IsNear(group->GetTransform()->Position(), group->TrayPos() + Vector3(0, 3, 0)));
    EXPECT_FALSE(group->IsDroneReady());
    EXPECT_EQ(group->Capacity(), 3);

    EXPECT_TRUE(IsNear(LocalOf(*group, 0), {0, 0, 0}));
    // Relative to the anchor drone the second one is at (0, 0) - (1, 0) = (-1, 0), and packing
    // makes that -0.667.
    EXPECT_TRUE(IsNear(LocalOf(*group, 1), {-1 / 1.5f, 0, 0}));
    EXPECT_TRUE(IsNear(LocalOf(*group, 2), {0, 0, 1 / 1.5f}));
    // The centre is measured in the offsets as given, not from the anchor drone: they span 0 to 1
    // on both axes, so their middle is 0.5, packed 0.333. Seen from the anchor drone the same
    // point lies at x -0.333, as `middle` below shows.
    EXPECT_TRUE(IsNear(group->Center(), {0.5f / 1.5f, 0, 0.5f / 1.5f}));

    // The middle of the shape, and of its collider, stands on the anchor.
    const Vector3 middle = (LocalOf(*group, 1) + LocalOf(*group, 2)) / 2.0f;
    EXPECT_TRUE(IsNear(group->TrayPos() + middle, anchor));
    const Ref<BoxCollider> collider = group->GetComponent<BoxCollider>();
    EXPECT_TRUE(IsNear(collider->Center(), middle));
    // The drones' centres lie 0.667 apart on each axis, and the collider adds 0.5 to that, which
    // makes about 1.167.
    EXPECT_TRUE(IsNear(collider->Size(), {1 / 1.5f + 0.5f, 0.6f, 1 / 1.5f + 0.5f}));

    // After 0.25 s the group has come down about half of its three units.
    game.Wait(0.25f);
    EXPECT_NEAR(group->GetTransform()->Position().y, anchor.y + 1.5f, 0.1f);
    EXPECT_GT(group->Drones()[0].Drone->FanRotationSpeed(), 0);
    game.Wait(0.3f);
    EXPECT_TRUE(group->IsDroneReady());
    EXPECT_TRUE(IsNear(group->GetTransform()->Position(), group->TrayPos()));
    // The fans may run on after the landing, so they get another second to stop.
    game.Wait(1);
    EXPECT_EQ(group->Drones()[0].Drone->FanRotationSpeed(), 0);
}

TEST_F(DroneGroupTest, ADragLiftsAndSpreadsTheShapeAndTheTrayTakesItBackPacked) {
    const Ref<DroneGroup> group = Deal({{1, 0}, {0, 0}, {1, 1}});
    group->HandleOnStartDrag();
    game.Wait(0.6f);
    // The lift ends with the anchor drone at a height of 2, and by then the drones stand a full
    // cell apart.
    EXPECT_NEAR(group->AnchorDronePos().y, 2, near);
    EXPECT_TRUE(IsNear(LocalOf(*group, 1), {-1, 0, 0}));
    EXPECT_TRUE(IsNear(LocalOf(*group, 2), {0, 0, 1}));
    game.Wait(0.5f);
    EXPECT_EQ(group->Drones()[2].Drone->FanRotationSpeed(), Drone::flyingFanSpeed);

    // Taken back in the middle of a second lift: no tween is left to carry it off again.
    group->GetTransform()->SetPosition({3, 1, 3});
    group->HandleOnStartDrag();
    // One step lets the second lift begin, so that the return has a running movement to stop.
    game.Step();
    group->ReturnToTray();
    game.Wait(1.1f);
    EXPECT_TRUE(IsNear(group->GetTransform()->Position(), group->TrayPos()));
    EXPECT_TRUE(IsNear(LocalOf(*group, 1), {-1 / 1.5f, 0, 0}));
    EXPECT_EQ(group->Drones()[2].Drone->FanRotationSpeed(), 0);
}

TEST_F(DroneGroupTest, ADropIsValidOnlyWhereEveryDroneFindsAFreeBoxThatItTakes) {
    // Boxes: a row of red, blue and a red fragile one; behind them a red one that slides and a chained red.
    SpawnGrid({"RBr", "RRG", "RR."});
    // The box is sent to the slot it already stands on, just to keep it sliding. The move has to
    // outlast the nine deals below, which wait 0.6 s each, 5.4 s together.
    BoxAt(0, 1)->MoveOnBoard(Cell(0, 1), 100, 0);
    BoxAt(1, 1)->InitChainLayer(1);

    // `found` counts the boxes that are listed, whether or not the drop is valid. A cell off the
    // board, an empty slot, a sliding box and a chained box add nothing, while a box of the wrong
    // colour is listed although it makes the drop invalid. In the case over red and green the red
    // drone is above the chained box at (1, 1), so just the green one counts.
    const struct {
        const char* what;
        std::vector<Vector2Int> offsets;
        std::vector<ColorType> colors;
        Vector2Int slot;
        bool isValid;
        int found;
    } cases[] = {
        {"normal drones on any colour", {{0, 0}, {1, 0}}, {}, {0, 0}, true, 2},
        {"anchor at (1, 0): the other drone is off the board", {{1, 0}, {0, 0}}, {}, {0, 2}, false, 1},
        {"one box still slides", {{0, 0}, {0, 1}}, {}, {0, 0}, false, 1},
        {"a chained box", {{0, 0}, {0, 1}}, {}, {1, 0}, false, 1},
        {"a slot without a box", {{0, 0}}, {}, {2, 2}, false, 0},
        {"red over blue", {{0, 0}}, {ColorType::Red}, {1, 0}, false, 1},
        {"red over a red fragile box", {{0, 0}}, {ColorType::Red}, {2, 0}, true, 1},
        {"red and a normal drone over red and green", {{0, 0}, {1, 0}}, {ColorType::Red}, {1, 1}, false, 1},
        {"red and a normal drone over red and blue", {{0, 0}, {1, 0}}, {ColorType::Red}, {0, 0}, true, 2},
    };
    for (const auto& c : cases) {
        const Ref<DroneGroup> group = Deal(c.offsets, c.colors);
        // The list starts with a box in it, so the expected sizes hold only if CheckSlot empties
        // it first.
        std::vector<Ref<Box>> found{BoxAt(2, 1)};
        EXPECT_EQ(group->CheckSlot(Cell(c.slot.x, c.slot.y), grid, found), c.isValid) << c.what;
        EXPECT_EQ(found.size(), static_cast<size_t>(c.found)) << c.what;
        Destroy(group->GetObject());
    }
}

TEST_F(DroneGroupTest, APreviewListsTheBoxThatAColouredDroneRefuses) {
    SpawnGrid({"RB"});
    const Ref<DroneGroup> group = Deal({{0, 0}, {1, 0}}, {ColorType::Blue});
    std::vector<Ref<Box>> found;
    EXPECT_FALSE(group->CheckSlot(Cell(0, 0), grid, found));
    // The check does not stop at the refusal: the blue drone's red box comes first, and the second
    // drone's box still follows.
    EXPECT_EQ(found, (std::vector{BoxAt(0, 0), BoxAt(1, 0)}));
}

TEST_F(DroneGroupTest, AValidDropLetsTheDronesTakeTheirBoxesAndAnnouncesTheGrab) {
    SpawnGrid({"GRB", "GYB"});
    // Fetched before the drop, which empties these slots. With the anchor drone, offset (1, 1),
    // over cell (1, 1), the other two come over (0, 1) and (1, 0), in the order of the drones.
    const Ref<Box> taken[] = {BoxAt(1, 1), BoxAt(0, 1), BoxAt(1, 0)};
    // The box starts on another layer so that the check further down can show that being taken
    // puts it back on the default one.
    GameObjectExt::SetLayer(taken[0]->GetObject(), Layers::Find("FTUE"), true);
    const Ref<DroneGroup> group = Deal({{1, 1}, {0, 1}, {1, 0}});
    group->HandleOnStartDrag();
    game.Step(3);
    group->HandleOnEndDrag();
    // The drag has run for just three frames, so the height is read here instead of being assumed
    // to be 2. The drop must keep it and move the group sideways only.
    const float height = group->AnchorDronePos().y;

    group->HandleOnSlotSelected(Cell(1, 1), grid);
    EXPECT_TRUE(IsNear(group->AnchorDronePos(), {1, height, 1}));
    // The shape is at full cell spacing right after the drop, however far the spreading had come.
    EXPECT_TRUE(IsNear(LocalOf(*group, 1), {-1, 0, 0}));
    EXPECT_TRUE(IsNear(LocalOf(*group, 2), {0, 0, -1}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(group->Drones()[i].Drone->HoldingBox(), taken[i]) << i;
        // A taken box still reports the cell it came from, which makes it possible to check that
        // the slot there is now empty.
        const Vector2Int cell = taken[i]->SlotIndex();
        EXPECT_FALSE(BoxAt(cell.x, cell.y)) << i;
        // The box waits where it stands for its drone.
        EXPECT_TRUE(IsNear(taken[i]->GetTransform()->Position(), {cell.x, 0, cell.y})) << i;
    }
    EXPECT_EQ(taken[0]->GetObject()->Layer(), Layers::defaultLayer);
    EXPECT_EQ(BoxAt(0, 0)->ColorType(), ColorType::Green);

    ASSERT_EQ(grabs.size(), 1);
    // The payload holds the drones, in the group's order, at index 0 and the group itself at index
    // 1.
    const auto drones = grabs[0].TryGet<std::vector<Ref<Drone>>>(0);
    ASSERT_TRUE(drones);
    ASSERT_EQ(drones->size(), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drones->at(i), group->Drones()[i].Drone) << i;
    }
    EXPECT_EQ(grabs[0].TryGet<DroneGroup>(1), group);
}

TEST_F(DroneGroupTest, AnInvalidDropChangesNothingOnTheBoardAndGoesBackToTheTray) {
    SpawnGrid({"RRB"});
    const Ref<DroneGroup> group =
        Deal({{0, 0}, {1, 0}, {2, 0}}, {ColorType::Red, ColorType::Red, ColorType::Red});
    group->HandleOnStartDrag();
    game.Wait(0.6f);

    // The first two drones stand over red boxes and would fit, but the third is over a blue one.
    // No box may be taken before the whole shape has been found to fit.
    group->HandleOnSlotSelected(Cell(0, 0), grid);
    EXPECT_TRUE(grabs.empty());
    // No step lies between the drop and this check, so the return is immediate. The third drone is
    // packed again at 2 / 1.5 = 1.333.
    EXPECT_TRUE(IsNear(group->GetTransform()->Position(), group->TrayPos()));
    EXPECT_TRUE(IsNear(LocalOf(*group, 2), {2 / 1.5f, 0, 0}));
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(BoxAt(x, 0)) << x;
        EXPECT_FALSE(group->Drones()[static_cast<size_t>(x)].Drone->HoldingBox()) << x;
    }
}

TEST_F(DroneGroupTest, AnEmptiedShapeGoesOnlyOnceItsLastDroneHasLeft) {
    const Ref<DroneGroup> group = Deal({{0, 0}, {1, 0}});
    // This only asks the group to go. It stays while a drone is still its child, and a drone may
    // leave by being moved to another parent or by flying away.
    group->SelfDestroy();
    game.Step(2);
    // A reference to a destroyed object turns false, so this shows that the group is still there.
    EXPECT_TRUE(group);

    group->Drones()[0].Drone->GetObject()->SetParent(level);
    game.Step(2);
    EXPECT_TRUE(group);
    group->Drones()[1].Drone->FlyAway(1);
    game.Step(2);
    EXPECT_FALSE(group);
}

TEST_F(DroneGroupTest, ASpawnTestLooksForTheShapeOnBoxesOfOneColourChainedOrNot) {
    // The one red L is at the back right, and one of its boxes is chained; the blue square is at the left.
    SpawnGrid({"RBBR", "BBRR", "BBRb"});
    BoxAt(3, 1)->InitChainLayer(2);
    const Ref<DroneGroup> ell = Deal({{1, 1}, {0, 1}, {1, 0}});
    // The L fits on the cells (3, 1), (2, 1) and (3, 0), the first of which is chained. A drop
    // there would be refused, but for a spawn the chained box counts.
    EXPECT_TRUE(ell->ValidateForSpawn(grid, ColorType::Red));
    EXPECT_FALSE(ell->ValidateForSpawn(grid, ColorType::Green));

    const Ref<DroneGroup> square = Deal({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_FALSE(square->ValidateForSpawn(grid, ColorType::Red));
    // The blue square lies on columns 0 and 1 in rows 1 and 2.
    EXPECT_TRUE(square->ValidateForSpawn(grid, ColorType::Blue));
}

TEST_F(DroneGroupTest, APressFindsTheShapeThroughTheCameraAndTheRayUnderItsAnchorDroneFindsOnlyTheSlot) {
    SpawnGrid({"RRR", "RRR"});
    const Ref<DroneGroup> group = Deal({{0, 0}, {1, 0}, {1, 1}});
    const Ref<Camera> camera = Camera::Main();
    // Turns a point in the world into a press: it is projected to the screen, and a ray is sent
    // back through that spot. The cast has a radius of 0.2, so a press slightly beside the
    // collider still hits.
    const auto pressAt = [&](Vector3 point) {
        const Ray ray = camera->ScreenPointToRay(Vector2(camera->WorldToScreenPoint(point)));
        const auto hit = Physics::SphereCast(ray, 0.2f, 100);
        return hit ? hit->collider->GetComponent<DroneGroup>() : nullptr;
    };
    // On the last drone, and in the gap that the packed shape leaves at its corner.
    const Vector3 last = group->Drones()[2].Drone->GetTransform()->Position();
    EXPECT_EQ(pressAt(last), group);
    // The shape has no drone at (0, 1), but its single box collider spans the whole extent, so a
    // press in that corner picks it up too.
    EXPECT_EQ(pressAt(group->AnchorDronePos() + Vector3(0, 0, 1 / 1.5f)), group);
    EXPECT_FALSE(pressAt(trayAnchor->Position() + Vector3(3, 0, 0)));

    group->HandleOnStartDrag();
    game.Wait(0.6f);
    group->GetTransform()->SetPosition({2.1f, group->AnchorDronePos().y, -0.2f});
    // The camera looks down at 65 degrees, so the ray runs forward as it falls: from a height of 2
    // and z -0.2 it meets the slots' top near z 0.7, and x stays 2.1. Rounded, that is cell (2,
    // 1), not the cell straight below the drone. The Slot mask keeps the shape's own collider out
    // of the search.
    const auto below = Physics::Raycast({group->AnchorDronePos(), camera->GetTransform()->Forward()}, 100,
                                        LayerMask::Of({"Slot"}));
    ASSERT_TRUE(below);
    const Vector3 aim = group->AnchorDronePos() + camera->GetTransform()->Forward() * below->distance;
    EXPECT_EQ(below->collider->GetComponent<BoardSlot>(),
              Cell(static_cast<int>(std::round(aim.x)), static_cast<int>(std::round(aim.z))));
}
