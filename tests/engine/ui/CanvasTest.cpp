/*
 * Checks where canvases lie, in what order they draw, and which graphic takes the pointer. Most
 * tests spawn a small scene from YAML, then compare the draw lists with ray casts at the same
 * place, since what is seen and what is hit have to follow the same order and the same parents.
 * Overlays, canvases in front of a camera and canvases in the world are all covered, as are
 * changes made while the game runs. Distances on the screen are in pixels with y growing upwards,
 * while sizes in the YAML are in canvas units.
 */
#include "CanvasFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"

using namespace Engine;

namespace {

class CanvasTest : public CanvasFixture {};

TEST_F(CanvasTest, CoversTheScreenAsSoonAsItWakesAndFollowsItsSize) {
    // The expected factors fit a reference of 1080 x 1920. By default the smaller ratio wins: 4000
    // x 96 gives 96 / 1920 = 0.05. Match follows the height unless told otherwise, so 2880 / 1920
    // = 1.5. At 0.5 it takes the geometric mean: ratios of 2 and 0.5 give 1. A disabled scaler
    // leaves 1.
    const struct {
        const char* scaler;
        Vector2Int screen;
        float scaleFactor;
    } cases[] = {
        {"{}", {540, 960}, 0.5f},
        {"{}", {1080, 2340}, 1},
        {"{}", {4000, 96}, 0.05f},
        {"{}", {1, 1}, 1.0f / 1920},
        {"{mode: Match}", {1080, 2880}, 1.5f},
        {"{mode: Match, match: 0}", {540, 2880}, 0.5f},
        {"{mode: Match, match: 0.5}", {2160, 960}, 1},
        {"{enabled: false}", {540, 960}, 1},
    };
    for (const auto& [scaler, screen, scaleFactor] : cases) {
        SCOPED_TRACE(fmt::format("{} on {} x {}", scaler, screen.x, screen.y));
        // Set before the scene is spawned, because the first checks run without a step in between.
        Screen::SetSize(screen);
        // A canvas that comes with a level may sit under anything, and be switched on later.
        root = game.Spawn(fmt::format(R"(
            {{position: [3, 4, 5], rotation: [10, 20, 30], scale: 2, children: [
              {{name: Ui, rect: top-left, components: [Canvas: {{enabled: false}}, CanvasScaler: {}],
                children: [{{name: Fill, rect: stretch}}]}}]}})",
                                      scaler));
        const auto fill = The<RectTransform>("Ui/Fill");

        EXPECT_FLOAT_EQ(The<Canvas>("Ui")->ScaleFactor(), scaleFactor);
        EXPECT_FLOAT_EQ(fill->Size().y, screen.y / scaleFactor);
        // Opposite corners of the stretched child must span the screen exactly, whatever the
        // moved, turned and scaled parent above the canvas would do to them.
        EXPECT_TRUE(IsNear({fill->WorldCorners()[0], fill->WorldCorners()[2]}, {{0, 0}, screen}));

        Screen::SetSize({300, 200});
        // The new screen size is picked up in the course of a frame, hence the step before the
        // check.
        game.Step();
        EXPECT_TRUE(IsNear(ScreenSpace::RectOf(fill), {{0, 0}, {300, 200}}));
    }
}

TEST_F(CanvasTest, StandsInFrontOfItsCameraAndIsAnOverlayWithoutOne) {
    for (const char* isOrthographic : {"true", "false"}) {
        SCOPED_TRACE(isOrthographic);
        // Starts each projection in a fresh game, so that nothing is left of the camera and canvas
        // of the round before.
        game.Relaunch();
        const auto camera = game.Spawn<Camera>(fmt::format(
            "{{position: [1, 9, -4], rotation: [65, 10, 0], components: [Camera: {{orthographic: {}}}]}}",
            isOrthographic));
        root = game.Spawn(
            R"({rect: stretch, components: [Canvas: {space: Camera}, CanvasScaler, GraphicRaycaster],
                              children: [{name: Corner, rect: {anchor: top-right, size: 200}, components: [Image]}]})");
        const auto canvas = root->GetComponent<Canvas>();
        const auto corner = The<RectTransform>("Corner");
        // The canvas asks for a camera but has none yet, so it must behave as an overlay.
        EXPECT_EQ(Drawn().space, Canvas::Space::Overlay);

        canvas->SetPlaneDistance(2);
        canvas->SetCamera(camera);
        // Moved after it was given to the canvas, which has to follow by the end of the step.
        camera->GetTransform()->SetPosition({5, 5, 5});
        game.Step();

        EXPECT_EQ(Drawn().space, Canvas::Space::Camera);
        EXPECT_EQ(Drawn().camera, camera);
        const Vector3 seen = camera->WorldToScreenPoint(Drawn().vertices.at(0).position);
        // The numbers are for a screen of 540 x 960, where the scale factor is 0.5. The 200 units
        // of Corner are 100 pixels, so its lower left is at 540 - 100 = 440 and 960 - 100 = 860.
        // The depth of 2 is the plane distance.
        EXPECT_LT(glm::distance(seen, Vector3(440, 860, 2)), 0.01f);
        EXPECT_TRUE(IsNear(ScreenSpace::RectOf(corner), {{440, 860}, {540, 960}}));
        // Local points are measured from the top right corner here: 50 pixels to the left and 25
        // down become -100 and -50 units at a factor of 0.5.
        EXPECT_LT(glm::distance(ScreenSpace::ToLocal(corner, {490, 935}).value(), Vector2(-100, -50)), 0.1f);
        // These two points lie five pixels inside and five outside the left edge at 440.
        EXPECT_EQ(HitAt({445, 865}), "Corner");
        EXPECT_EQ(HitAt({435, 865}), "");

        // A canvas whose camera is switched off vanishes for drawing and pointer alike; it does
        // not turn back into an overlay.
        camera->SetEnabled(false);
        EXPECT_TRUE(Drawn().batches.empty());
        EXPECT_EQ(HitAt({445, 865}), "");
    }
}

TEST_F(CanvasTest, AWorldCanvasIsHitInPerspectiveButNotBehindTheCamera) {
    const auto camera = game.Spawn<Camera>("components: [Camera]");
    root = game.Spawn(R"({name: Sign, rect: {size: 2}, rotation: [0, 50, 0],
                          components: [Canvas: {space: World}, GraphicRaycaster, Image]})");
    const auto sign = root->GetRectTransform();
    // Projects a point of the turned sign onto the screen, so the test can aim at places given in
    // the sign's own coordinates.
    const auto screenPointOf = [&](Vector2 local) -> Vector2 {
        return camera->WorldToScreenPoint(sign->TransformPoint({local, 0}));
    };

    sign->SetPosition({0, 0, 5});
    EXPECT_EQ(Drawn().space, Canvas::Space::World);
    // The sign is 2 units wide and its edge lies at 1, so 0.95 is just inside and 1.05 just
    // outside, even with the perspective of a 50 degree turn.
    EXPECT_EQ(HitAt(screenPointOf({0.95f, 0.95f})), "Sign");
    EXPECT_EQ(HitAt(screenPointOf({1.05f, 0.95f})), "");
    EXPECT_LT(glm::distance(ScreenSpace::FromLocal(sign, {1, -1}), screenPointOf({1, -1})), 0.01f);

    // Behind the camera the line through the middle of the screen would still meet the sign if it
    // were extended backwards, and that must not count.
    sign->SetPosition({0, 0, -5});
    EXPECT_EQ(HitAt({500, 500}), "");
}

TEST_F(CanvasTest, DrawsAndHitsInOneOrder) {
    // Names run from A at the back to G at the front, and the red of each image rises with them.
    // World canvases come first, then camera canvases in the order of their cameras, then
    // overlays, so the high sorting orders of A and B don't lift them. E does not override sorting
    // and stays with D in spite of its 9, while G overrides and comes out on top.
    root = game.Spawn(R"(
        children:
          - {name: Main, components: [Camera: {stack: [Stacked]}]}
          - {name: Stacked, components: [Camera: {overlay: true}]}
          - {name: F, rect: stretch, components: [Canvas: {sortingOrder: 1}, GraphicRaycaster, Image: {color: [0.6, 0, 0, 1]}]}
          - name: D
            rect: stretch
            components: [Canvas: {sortingOrder: -5}, GraphicRaycaster, Image: {color: [0.4, 0, 0, 1]}]
            children:
              - {name: G, components: [Canvas: {overrideSorting: true, sortingOrder: 2}, GraphicRaycaster, Image: {color: [0.7, 0, 0, 1]}]}
              - {name: E, components: [Canvas: {sortingOrder: 9}, GraphicRaycaster, Image: {color: [0.5, 0, 0, 1]}]}
          - {name: C, rect: stretch, components: [Canvas: {space: Camera, camera: Stacked}, GraphicRaycaster, Image: {color: [0.3, 0, 0, 1]}]}
          - {name: B, rect: stretch, components: [Canvas: {space: Camera, camera: Main, sortingOrder: 7}, GraphicRaycaster, Image: {color: [0.2, 0, 0, 1]}]}
          - {name: A, rect: center, components: [Canvas: {space: World, sortingOrder: 8}, GraphicRaycaster, Image: {color: [0.1, 0, 0, 1]}]}
    )");
    // Brings the world canvas in front of the cameras; otherwise it could not be hit.
    The<Transform>("A")->SetPosition({0, 0, 5});

    std::string hit;
    for (const Ref<Graphic> graphic : Canvases::RaycastAll({500, 500})) {
        hit += graphic->Name();
    }
    // Ray casts list the front graphic first, the reverse of the drawing order.
    EXPECT_EQ(hit, "GFEDCBA");

    std::vector<int> reds;
    for (const CanvasDrawList& list : Canvases::BuildDrawLists()) {
        // Each image has four vertices of one colour, so the first of each four is enough.
        for (size_t i = 0; i < list.vertices.size(); i += 4) {
            reds.push_back(list.vertices[i].color[0]);
        }
    }
    // Sorting alone would also pass with an image missing, so the count is checked as well.
    EXPECT_EQ(reds.size(), 7U);
    EXPECT_TRUE(std::ranges::is_sorted(reds));
}

TEST_F(CanvasTest, ACameraThatCoversOverlaysBelowAnOrderHidesThemFromDrawingAndThePointerWhileItDraws) {
    // The limit of 50 is exclusive: orders 10 and 49 are hidden and 50 stays. Bag depends on the
    // camera that does the covering, so it shows while that camera is active and not otherwise.
    root = game.Spawn(R"(
        children:
          - {name: Level, components: [Camera]}
          - {name: Opening, active: false, components: [Camera: {priority: 5, coversOverlaysBelow: 50}]}
          - {name: Hud, rect: stretch, components: [Canvas: {sortingOrder: 10}, GraphicRaycaster, Image]}
          - {name: Home, rect: stretch, components: [Canvas: {sortingOrder: 49}, GraphicRaycaster, Image]}
          - {name: Card, rect: stretch, components: [Canvas: {sortingOrder: 50}, GraphicRaycaster, Image]}
          - {name: Bag, rect: stretch, components: [Canvas: {space: Camera, camera: Opening}, GraphicRaycaster, Image]}
    )");
    // Gives the names hit, front to back, and the number of draw lists, so drawing and pointer are
    // compared in one string.
    const auto seen = [] {
        std::string hit;
        for (const Ref<Graphic> graphic : Canvases::RaycastAll({500, 500})) {
            hit += graphic->Name() + " ";
        }
        return fmt::format("{}/ {}", hit, Canvases::BuildDrawLists().size());
    };
    EXPECT_EQ(seen(), "Card Home Hud / 3");

    root->Find("Opening")->SetActive(true);
    EXPECT_EQ(seen(), "Card Bag / 2");
    EXPECT_FALSE(The<Graphic>("Home")->IsVisible());
    EXPECT_TRUE(The<Graphic>("Card")->IsVisible());

    // The covering must end with the camera and leave no overlay hidden behind.
    root->Find("Opening")->SetActive(false);
    EXPECT_EQ(seen(), "Card Home Hud / 3");
}

TEST_F(CanvasTest, ACanvasAddedAtRunTimeLiftsItsObjectOverABlockerAndOutOfItsMask) {
    // Target keeps its 100 units inside a mask of 10, and Blocker comes later and so lies over
    // both.
    Overlay(
        R"({name: List, rect: {size: 10}, components: [RectMask], children: [{name: Target, components: [Image]}]},
               {name: Blocker, rect: stretch, components: [Image]})");
    const auto target = root->Find("List/Target");

    const auto canvas = target->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    game.Step();
    // The canvas sorts above the others, so its list is the last. The full 100 pixels show that
    // the mask no longer cuts it.
    EXPECT_TRUE(IsNear(BoundsOf(Canvases::BuildDrawLists().back()), {{450, 450}, {550, 550}}));
    EXPECT_FALSE(Canvases::BuildDrawLists().back().batches.at(0).clip);
    EXPECT_EQ(HitAt({540, 540}), "Blocker") << "it has no ray caster yet";

    target->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitAt({540, 540}), "Target");

    Destroy(canvas);
    game.Step();
    // The point is within the small mask, so Blocker wins here by order and not because Target is
    // clipped away.
    EXPECT_EQ(HitAt({500, 500}), "Blocker");
    // Drawn also expects a single draw list, so Target is back among its parent's graphics as well
    // as under its mask.
    EXPECT_TRUE(Drawn().batches.at(0).clip);
}

TEST_F(CanvasTest, WhatIsDrawnVisibleAndHitFollowsEverythingAboveAGraphic) {
    // Parent and child are 100 units wide around (500, 500) unless a row says otherwise, and the
    // pointer is at (540, 540), ten pixels inside the upper right corner. Padding of 20 at the top
    // lowers that edge to 530 and misses it; padding of -40 widens a size of 10 to reach 545.
    // Turned by 45 degrees, the square no longer contains the point. An alpha of 0 stops the
    // drawing but not the hit, and a nested canvas still obeys the groups and the canvas above it.
    const struct {
        const char* parent;
        const char* child;
        bool isDrawn;
        bool isHit;
    } cases[] = {
        {"scale: 1", "components: [Image]", true, true},
        {"active: false", "components: [Image]", false, false},
        {"scale: 0", "components: [Image]", false, false},
        {"scale: [-1, 1, 0]", "components: [Image]", true, true},
        {"rect: {position: [0, 600]}", "components: [Image]", false, false},
        {"scale: 1", "components: [Image: {enabled: false}]", false, false},
        {"scale: 1", "components: [Image: {color: '#FFFFFF00'}]", false, true},
        {"scale: 1", "components: [Image: {raycastTarget: false}]", true, false},
        {"scale: 1", "components: [Image: {raycastPadding: [0, 0, 0, 20]}]", true, false},
        {"scale: 1", "rect: {size: 10}, components: [Image: {raycastPadding: -40}]", true, true},
        {"rotation: [0, 0, 45]", "components: [Image]", true, false},
        {"components: [CanvasGroup: {alpha: 0}]", "components: [Image]", false, true},
        {"components: [CanvasGroup: {interactable: false}]", "components: [Image]", true, true},
        {"components: [CanvasGroup: {blocksRaycasts: false}]", "components: [CanvasGroup, Image]", true,
         false},
        {"components: [CanvasGroup: {alpha: 0, blocksRaycasts: false, enabled: false}]",
         "components: [Image]", true, true},
        {"components: [CanvasGroup: {alpha: 0, blocksRaycasts: false}]",
         "components: [CanvasGroup: {ignoreParentGroups: true}, Image]", true, true},
        {"components: [CanvasGroup: {alpha: 0, blocksRaycasts: false}]",
         "components: [Canvas: {overrideSorting: true}, GraphicRaycaster, Image]", false, false},
        {"components: [Canvas: {enabled: false}, GraphicRaycaster]",
         "components: [Canvas: {overrideSorting: true}, GraphicRaycaster, Image]", false, false},
        {"components: [Canvas, GraphicRaycaster: {enabled: false}]", "components: [Image]", true, false},
        {"components: [RectMask: {padding: [0, 0, 0, 20]}]", "components: [Image]", true, false},
        {"components: [RectMask: {padding: 80}]", "components: [Image]", false, false},
        {"rect: {position: [-200, 0]}, components: [RectMask]",
         "rect: {position: [200, 0]}, components: [Image]", false, false},
        {"rect: {size: 20}, components: [Image, Mask: {showGraphic: false}]", "components: [Image]", true,
         false},
        {"components: [Image: {fill: FromLeft, fillAmount: 0, raycastTarget: false}, Mask]",
         "components: [Image]", false, false},
    };
    for (const auto& [parent, child, isDrawn, isHit] : cases) {
        SCOPED_TRACE(fmt::format("{} over {}", parent, child));
        Overlay(fmt::format("{{name: Parent, {}, children: [{{name: Child, {}}}]}}", parent, child));

        // In the rows where the child is not drawn the parent must draw nothing either, since any
        // list at all counts as drawn.
        EXPECT_EQ(!Canvases::BuildDrawLists().empty(), isDrawn);
        EXPECT_EQ(The<Image>("Parent/Child")->IsVisible(), isDrawn);
        EXPECT_EQ(HitAt({540, 540}) == "Child", isHit);
        // Removed at once, so that the canvas of this row neither draws nor takes the pointer in
        // the next.
        DestroyNow(root);
    }
}

TEST_F(CanvasTest, PicksUpANewParentOrderAndGroup) {
    Overlay(R"({name: Faded, components: [CanvasGroup: {alpha: 0.5, interactable: false}]},
               {name: A, components: [CanvasGroup: {alpha: 0.8}, Image]}, {name: B, components: [Image]})");
    const auto a = root->Find("A");
    // Siblings draw in order, so the last one is in front.
    EXPECT_EQ(HitAt({500, 500}), "B");
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(a));

    a->SetAsLastSibling();
    EXPECT_EQ(HitAt({500, 500}), "A");
    // A's own group alone applies: 0.8 * 255 = 204. As the last sibling it owns the last vertices.
    EXPECT_EQ(Drawn().vertices.back().color[3], 204);

    a->SetParent(root->Find("Faded"));
    EXPECT_EQ(HitAt({500, 500}), "B");
    // The alphas of nested groups multiply: 0.8 * 0.5 = 0.4, or 102. Faded is the first child, so
    // A is now drawn first and B lies over it again.
    EXPECT_EQ(Drawn().vertices.front().color[3], 102);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(a));

    // Ignoring the groups above frees A from Faded's `interactable: false` without a change of
    // parent.
    a->GetComponent<CanvasGroup>()->SetIgnoresParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(a));
}

}  // namespace
