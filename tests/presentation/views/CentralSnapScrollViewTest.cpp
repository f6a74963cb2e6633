/*
 * Checks a row of items that runs round endlessly, with one item enlarged in the middle, by
 * dragging it with a simulated pointer and reading back the layout. Row turns the places and
 * widths of the items into text, which most tests compare, while two listeners count and note the
 * changes of the middle item. Position grows as the row is dragged to the left; with three items
 * 300 apart it repeats every 900 units, and A, B and C are centred at 0, 300 and 600.
 */
#include "presentation/views/CentralSnapScrollView.h"

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Numbers.h"
#include "engine/content/DataNode.h"
#include "presentation/CanvasGame.h"

using namespace Engine;
using VantorGames::CentralSnapScrollView;

namespace {

/// Three items in a view as wide as the canvas, with the default spacing and extra room of 300.
constexpr const char* threeItems = R"(
    rect: {size: [1080, 400]}
    components: [Image, CentralSnapScrollView]
    children:
      - {name: A, rect: {size: [300, 300]}, components: [Image]}
      - {name: B, rect: {size: [300, 300]}, components: [Image]}
      - {name: C, rect: {size: [300, 300]}, components: [Image]})";

class CentralSnapScrollViewTest : public testing::Test {
protected:
    // The listeners are added once the view is shown, so settling into its first layout is not
    // counted.
    void SetUp() override {
        view->OnIndexChanged.Add({view, [this] { ++indexChanges; }});
        view->IndexPositionChanged.Add(
            {view, [this] { heard += std::to_string(view->CurrentCentralIndex()); }});
    }

    Ref<RectTransform> Item(std::string_view name) const {
        return view->GetObject()->Find(name)->GetRectTransform();
    }

    /// Each item's anchored x and width, rounded: "A 0 900, B 600 300, C -600 300".
    std::string Row() const { return Row(view); }

    // Rounding to whole units lets a layout be compared as text although its positions carry small
    // float errors.
    static std::string Row(Ref<CentralSnapScrollView> of) {
        std::string row;
        for (const Ref<SceneObject> item : of->GetObject()->Children()) {
            const Ref<RectTransform> rect = item->GetRectTransform();
            row += fmt::format("{}{} {} {}", row.empty() ? "" : ", ", item->Name(),
                               RoundToInt(rect->AnchoredPosition().x), RoundToInt(rect->Size().x));
        }
        return row;
    }

    /// From the middle of the view, holding on at the end.
    void DragBy(float x, int frames = 5) {
        // The pointer stays down after this, so a test that wants a glide or a snap has to release
        // it itself.
        game.Press(game.At(0, 0));
        game.MoveTo(game.At(x, 0), frames);
    }

    CanvasGame game;
    // Declared after the game because its initializer uses it.
    const Ref<CentralSnapScrollView> view = game.Show<CentralSnapScrollView>(threeItems);
    int indexChanges = 0;
    std::string heard;
};

// The middle item is 300 wide plus 300 of extra room on each side, 900 in all, which pushes its
// neighbours from 300 out to 600.
constexpr const char* centred = "A 0 900, B 600 300, C -600 300";

}  // namespace

// An item's extra width fades out over 300 units from the middle. With the row dragged by 150, A
// is at -150 and B at 150, so both have half the extra, 600 wide, and are pushed out by 150 to
// -300 and 300. C, at 450, has none of it and is pushed the full 300, to 750.
TEST_F(CentralSnapScrollViewTest, TheItemNearestTheMiddleIsWidestAndTheOthersMakeRoomForIt) {
    EXPECT_EQ(Row(), centred);
    EXPECT_EQ(view->CurrentCentralIndex(), 0);

    // Each step is a drag further to the left. A tie keeps the item on the left in the middle.
    const struct {
        float dragged;
        const char* row;
        int central;
    } steps[] = {
        {-150, "A -300 600, B 300 600, C 750 300", 0},
        {-300, "A -750 300, B -300 600, C 300 600", 1},
        {-150, "A 600 300, B -600 300, C 0 900", 2},
    };
    float dragged = 0;
    game.Press(game.At(0, 0));
    for (const auto& step : steps) {
        dragged += step.dragged;
        game.MoveTo(game.At(dragged, 0), 3);
        EXPECT_EQ(Row(), step.row) << dragged;
        EXPECT_EQ(view->CurrentCentralIndex(), step.central) << dragged;
        EXPECT_NEAR(view->Position(), -dragged, 0.01f);
    }
    EXPECT_EQ(indexChanges, 2);
    EXPECT_EQ(heard, "12");
}

// The drag covers 900 units, exactly three items, in steps of 100.
TEST_F(CentralSnapScrollViewTest, AWholeTurnEitherWayBringsTheRowBackAsItWas) {
    game.Press(game.At(450, 0));
    game.MoveTo(game.At(-450, 0), 9);
    EXPECT_EQ(Row(), centred);
    EXPECT_EQ(indexChanges, 3) << "B, C and A again came to the middle";

    game.MoveTo(game.At(450, 0), 9);
    EXPECT_EQ(Row(), centred);
    EXPECT_EQ(indexChanges, 6);
    EXPECT_NEAR(view->Position(), 0, 0.01f);
}

TEST_F(CentralSnapScrollViewTest, AFlingGlidesOnSlowingDownAndThenSettlesOnTheNearestItem) {
    DragBy(-200, 4);
    game.Release();

    // The last drag step was 50 units, and the glide loses 100 units a frame every second.
    float before = view->Position();
    // 200 units in 4 frames make the last step 50. A loss of 100 a second is about 1.67 a frame,
    // so the glide lasts some 30 frames and is still moving after the 20 checked here.
    float lastStep = 50;
    for (int frame = 0; frame < 20; ++frame) {
        game.Step();
        // The row wraps every 900 units.
        const float step = std::remainder(view->Position() - before, 900.0f);
        ASSERT_GT(step, 0) << frame;
        ASSERT_LT(step, lastStep) << frame;
        before = view->Position();
        lastStep = step;
    }

    game.Wait(1);
    const int central = view->CurrentCentralIndex();
    EXPECT_NEAR(std::remainder(view->Position() - 300.0f * static_cast<float>(central), 900.0f), 0, 0.01f);
    EXPECT_EQ(RoundToInt(Item(std::string(1, static_cast<char>('A' + central)))->Size().x), 900);
    // The drag of 200 passes the tie at 150 and so accounts for one change; another has to come
    // after the release.
    EXPECT_GE(indexChanges, 2) << "the glide went on past the next item";
}

TEST_F(CentralSnapScrollViewTest, SnapsTakeTheSnapTimeAtAnEvenSpeed) {
    // A drag that ends moving straight up leaves no sideways speed, so the release snaps back at once.
    DragBy(-100);
    game.MoveTo(game.At(-100, 50), 2);
    game.Release();
    EXPECT_NEAR(view->Position(), 100, 0.01f);
    // The snap lasts 12 frames, so at an even speed half the way is done after 6. The next snap
    // covers 300 units instead of 100 in the same time.
    game.Step(6);
    EXPECT_NEAR(view->Position(), 50, 0.5f);
    game.Step(6);
    EXPECT_NEAR(view->Position(), 0, 0.01f);
    EXPECT_EQ(Row(), centred);

    view->ScrollToItem(Item("B"));
    game.Step(6);
    EXPECT_NEAR(view->Position(), 150, 0.5f);
    game.Step(6);
    EXPECT_NEAR(view->Position(), 300, 0.01f);
    EXPECT_EQ(view->CurrentCentralIndex(), 1);

    // A jump during a snap is where the row stays.
    view->ScrollToItem(Item("C"));
    game.Step(3);
    view->SetPosition(Item("A"));
    // Longer than a whole snap, so one still running would have carried the row to C by now.
    game.Wait(0.5f);
    EXPECT_EQ(Row(), centred);
}

TEST_F(CentralSnapScrollViewTest, ANewDragOrSnapTakesOverFromTheSnapAfterARelease) {
    // Releases whose glide is spent at once: no sideways speed, and a last step of a single unit.
    const struct {
        const char* release;
        Vector2 lastMove;
    } releases[] = {{"still", {0, 50}}, {"slow", {-1, 0}}};
    for (const auto& [release, lastMove] : releases) {
        SCOPED_TRACE(release);
        DragBy(-100);
        // The last move takes a single frame, so its whole length is the speed at release. One
        // unit a frame is less than the glide loses in a frame.
        game.MoveTo(game.At(-100 + lastMove.x, lastMove.y), 1);
        game.Release();
        // Three frames are a part of the 12 that a snap takes, so the row is caught on its way
        // back to A.
        game.Step(3);
        game.Press(game.At(0, 0));
        const float settling = view->Position();
        ASSERT_LT(settling, 100);
        ASSERT_GT(settling, 0);

        // The row follows the new drag alone.
        game.MoveTo(game.At(-200, 0), 4);
        // The pointer is held still here; an old snap left running would pull the row away in
        // these frames.
        game.Step(10);
        EXPECT_NEAR(view->Position(), settling + 200, 0.01f);
        game.MoveTo(game.At(-200, 50), 2);
        game.Release();
        game.Wait(0.5f);
        // With between 0 and 100 left from the old snap, the row stands between 200 and 300, so B
        // is the nearest item.
        EXPECT_NEAR(view->Position(), 300, 0.01f);
        EXPECT_EQ(view->CurrentCentralIndex(), 1);

        // A snap asked for from code ends where it was asked to.
        view->SetPosition(Item("A"));
        DragBy(-100);
        game.MoveTo(game.At(-100 + lastMove.x, lastMove.y), 1);
        game.Release();
        game.Step(3);
        view->ScrollToItem(Item("C"));
        game.Wait(0.5f);
        EXPECT_EQ(Row(), "A 600 300, B -600 300, C 0 900");
        // Puts the row back for the next kind of release, which counts on starting from 0.
        view->SetPosition(Item("A"));
    }
}

TEST_F(CentralSnapScrollViewTest, WhileBlockedOnlyAJumpMovesTheRow) {
    view->SetIsBlock(true);
    // Unblocked, 250 units would be enough to bring B to the middle.
    DragBy(-250);
    game.Release();
    view->ScrollToItem(Item("B"));
    game.Wait(0.5f);
    EXPECT_EQ(Row(), centred);

    view->SetPosition(Item("C"));
    EXPECT_EQ(Row(), "A 600 300, B -600 300, C 0 900");
    EXPECT_EQ(view->CurrentCentralIndex(), 2);
    // The jump goes from A straight to C and counts as one change, so nothing was reported for the
    // blocked drag and scroll.
    EXPECT_EQ(indexChanges, 1);

    view->SetIsBlock(false);
    view->ScrollToItem(Item("A"));
    game.Wait(0.3f);
    EXPECT_EQ(Row(), centred);
}

TEST_F(CentralSnapScrollViewTest, ARowOfOneOrNoneStaysStillWhateverIsDone) {
    const struct {
        const char* children;
        const char* row;
    } rows[] = {
        {"[{name: Only, rect: {size: [300, 300]}, components: [Image]}]", "Only 0 900"},
        {"[]", ""},
    };
    for (const auto& [children, expected] : rows) {
        const auto small = game.Show<CentralSnapScrollView>(
            fmt::format("{{rect: {{size: [1080, 400]}}, components: [Image, CentralSnapScrollView], "
                        "children: {}}}",
                        children));
        // The fixture's own view is hidden so that the pointer works on the small one; each small
        // view is hidden in turn at the end of its round.
        view->GetObject()->SetActive(false);

        game.Press(game.At(0, 0));
        game.MoveTo(game.At(-400, 0), 4);
        game.Release();
        // With no items this loop does nothing, so the empty row is tested by the drag alone.
        for (const Ref<SceneObject> item : small->GetObject()->Children()) {
            small->ScrollToItem(item->GetRectTransform());
            small->SetPosition(item->GetRectTransform());
        }
        game.Wait(1);

        EXPECT_EQ(small->Position(), 0) << children;
        EXPECT_EQ(small->CurrentCentralIndex(), 0) << children;
        EXPECT_EQ(Row(small), expected);
        small->GetObject()->SetActive(false);
    }
}

TEST_F(CentralSnapScrollViewTest, ARowNeedsASpacing) {
    // The error comes while the object is being spawned, so no view with a spacing of 0 is handed
    // back.
    EXPECT_THROW(game.Spawn("{rect: {}, components: [CentralSnapScrollView: {spacing: 0}]}"), DataError);
}
