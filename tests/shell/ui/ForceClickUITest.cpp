/*
 * Exercises an overlay that lifts chosen objects above itself until it is dismissed, then gives
 * each one back its earlier setup. Lifting works through a Canvas on the target with its own
 * sorting order: an existing one is changed and later restored, and one that was added is removed
 * again. The fixture's targets cover the different starting points: one with a canvas, a bare
 * image, a button and an inactive object. ForceClick and DisableForceClick form a pair, and a new
 * force click is taken only after the old one has been ended.
 */
#include "shell/ui/ForceClickUI.h"

#include <gmock/gmock.h>

#include "core/gui/CanvasSortOrderUpdater.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/controls/Button.h"
#include "shell/ShellGame.h"

using namespace Engine;
using VantorGames::UI::ForceClickUI;

namespace {

class ForceClickUITest : public testing::Test {
protected:
    ForceClickUITest() {
        // Framed carries values that the lift overwrites, 5 and 1, so the test can tell whether
        // they come back. The other three have no canvas of their own.
        screen = game.Spawn(R"(
            rect: stretch
            components: [Canvas, GraphicRaycaster]
            children:
              - {name: Framed, rect: {}, components: [Image, Canvas: {sortingOrder: 5, additionalShaderChannels: 1}]}
              - {name: Plain, rect: {}, components: [Image]}
              - {name: Tappable, rect: {}, components: [Image, Button]}
              - {name: Hidden, active: false, rect: {}, components: [Image]}
        )");
        // The screen above holds no such component; this finds the overlay that the ShellGame
        // brings with it.
        overlay = FindOfType<ForceClickUI>();
    }

    Ref<SceneObject> Target(std::string_view name) const { return screen->Find(name); }
    // Empty for a target without a canvas, which is how the tests see that a lift added or removed
    // one.
    Ref<Canvas> CanvasOf(std::string_view name) const { return Target(name)->GetComponent<Canvas>(); }
    Ref<RectTransform> Hand() const { return overlay->GetObject()->Find("Hand")->GetRectTransform(); }

    ShellGame game;
    Ref<SceneObject> screen;
    Ref<ForceClickUI> overlay;
};

}  // namespace

TEST_F(ForceClickUITest, LiftsItsTargetsInOrderAndGivesThemBackWhatTheyHad) {
    overlay->ForceClick({ForceClickUI::Data(Target("Framed")), ForceClickUI::Data(Target("Plain")),
                         ForceClickUI::Data(Target("Tappable"), true), ForceClickUI::Data(Target("Hidden"))},
                        ForceClickUI::ForceClickHandData{{120, -40, 0}, true}, true);
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_TRUE(overlay->WasPaused());

    const struct {
        const char* target;
        // Orders count up from 999 in the order the targets are passed, so the fourth, at index 3,
        // gets 999 + 3 = 1002.
        int sortingOrder;
    } lifted[] = {{"Framed", 999}, {"Plain", 1000}, {"Tappable", 1001}, {"Hidden", 1002}};
    for (const auto& [target, sortingOrder] : lifted) {
        ASSERT_TRUE(CanvasOf(target)) << target;
        EXPECT_TRUE(CanvasOf(target)->OverridesSorting()) << target;
        EXPECT_EQ(CanvasOf(target)->SortingOrder(), sortingOrder) << target;
        EXPECT_EQ(CanvasOf(target)->AdditionalShaderChannels(), ForceClickUI::allShaderChannels) << target;
    }
    // Tappable was passed with true and gets a raycaster; Plain was passed without it and gets
    // none.
    EXPECT_TRUE(Target("Tappable")->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(Target("Plain")->GetComponent<GraphicRaycaster>());
    // An inactive target also gets a component that remembers its order, to be applied when the
    // target is shown.
    EXPECT_EQ(Target("Hidden")->GetComponent<CanvasSortOrderUpdater>()->SortOrder, 1002);
    EXPECT_EQ(Hand()->AnchoredPosition(), Vector2(120, -40));
    // The true in the hand data turns the hand half a turn about the y axis, which mirrors it left
    // to right.
    EXPECT_NEAR(Hand()->LocalEulerAngles().y, 180, 0.01f);
    EXPECT_TRUE(Hand()->GetObject()->IsActive());

    // A second force click waits for the first to end.
    overlay->ForceClick({ForceClickUI::Data(screen)}, std::nullopt, false);
    // The second request is dropped, not kept for later: after the single DisableForceClick below,
    // the overlay is inactive.
    EXPECT_FALSE(screen->GetComponent<Canvas>()->OverridesSorting());

    overlay->DisableForceClick();
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_FALSE(overlay->WasPaused());
    EXPECT_FALSE(Hand()->GetObject()->IsActive());
    EXPECT_FALSE(CanvasOf("Framed")->OverridesSorting());
    EXPECT_EQ(CanvasOf("Framed")->SortingOrder(), 5);
    EXPECT_EQ(CanvasOf("Framed")->AdditionalShaderChannels(), 1);
    // These had no canvas before, so everything added for the lift has to go, not just be reset.
    for (const char* target : {"Plain", "Tappable", "Hidden"}) {
        EXPECT_FALSE(CanvasOf(target)) << target;
        EXPECT_FALSE(Target(target)->GetComponent<GraphicRaycaster>()) << target;
        EXPECT_FALSE(Target(target)->GetComponent<CanvasSortOrderUpdater>()) << target;
    }
    // The button was there before the lift, so the clean-up must leave it alone.
    EXPECT_TRUE(Target("Tappable")->GetComponent<Button>());

    // Ending a force click when none is running changes nothing.
    overlay->DisableForceClick();
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(ForceClickUITest, AHiddenTargetGetsItsPlaceAboveTheOverlayWhenShown) {
    overlay->ForceClick({ForceClickUI::Data(Target("Hidden"))}, std::nullopt, false);
    // Spoils the order while the target is hidden, so that the 999 seen later must have been
    // written again after it was shown.
    CanvasOf("Hidden")->SetSortingOrder(0);
    Target("Hidden")->SetActive(true);
    game.Step();

    EXPECT_EQ(CanvasOf("Hidden")->SortingOrder(), 999);
    // The helper removes itself once it has applied the order.
    EXPECT_FALSE(Target("Hidden")->GetComponent<CanvasSortOrderUpdater>());
    // Without hand data the hand stays hidden.
    EXPECT_FALSE(Hand()->GetObject()->IsActive());
}

TEST_F(ForceClickUITest, HoldsItsAnimatorStillWhileItRuns) {
    // A separate overlay is built because this test needs one with an Animator. The dot in player
    // refers to the object itself, so its own Animator is the one being held.
    const auto own = game.Spawn<ForceClickUI>(R"(
        rect: stretch
        components: [Canvas, Image: {enabled: false}, Animator, ForceClickUI: {forceClickHand: Hand, player: .}]
        children: [{name: Hand, active: false, rect: {}}]
    )");
    const auto player = own->GetComponent<Animator>();
    // The YAML gives the canvas no order, so the component has set it by itself, before any force
    // click.
    EXPECT_EQ(own->GetComponent<Canvas>()->SortingOrder(), ForceClickUI::overlaySortingOrder);

    own->ForceClick({ForceClickUI::Data(Target("Plain"))}, std::nullopt, false);
    EXPECT_FALSE(player->IsEnabled());
    own->DisableForceClick();
    EXPECT_TRUE(player->IsEnabled());
}
