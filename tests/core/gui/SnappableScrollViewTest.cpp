/*
 * Moves a horizontal scroll view by scrollbar, by pointer or by call, and checks which element it
 * settles on. The content is 1000 pixels wide in a view of 200, which leaves 800 to scroll, so
 * neighbours lie 0.25 apart on the bar. Snaps are reported through an event into an IntVariable,
 * which the tests read and clear between steps.
 */
#include "core/gui/SnappableScrollView.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/TypedVariables.h"
#include "engine/render/Screen.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::GUI::SnappableScrollView;

namespace {

/// Five elements in a view at the middle of the screen, 200 pixels of scrolling apart.
class SnappableScrollViewTest : public testing::Test {
protected:
    // The fields are added inside the SnappableScrollView entry. The frame at the end lets the
    // view make its first snap, so a test that expects silence later must take that report first.
    void Build(const std::string& fields) {
        view = game.Spawn<SnappableScrollView>(R"(
            rect: stretch
            components: [Canvas, GraphicRaycaster]
            children:
              - {name: Bar, rect: {anchor: bottom}, components: [Scrollbar]}
              - name: View
                rect: {size: 200}
                components:
                  - Image
                  - ScrollView: {content: Row, axes: Horizontal, inertia: false, horizontalScrollbar: Bar}
                  - SnappableScrollView: {elements: [A, B, C, D, E], scrollbar: Bar, focusScale: 1.5,
                      onSnapped: {target: snapped, call: SetValue}, )" +
                                               fields + R"(}
                children:
                  - name: Row
                    rect: {anchor: left, size: [1000, 200]}
                    children: [name: A, name: B, name: C, name: D, name: E])");
        // The bar is a sibling of the view, so it is looked up from the parent.
        bar = view->GetObject()->Parent()->GetComponentInChildren<Scrollbar>();
        game.Step();
    }

    /// The index last reported, once.
    int TakeSnapped() {
        // Clearing the variable makes a second snap to the same index visible, and lets a test
        // prove that none took place.
        const int index = snapped->GetValue();
        snapped->SetValue(none);
        return index;
    }

    void ExpectFocusOn(int focused) {
        for (int i = 0; i < 5; ++i) {
            const auto group = view->Elements()[i]->GetComponent<CanvasGroup>();
            EXPECT_EQ(group->IsInteractable(), i == focused) << i;
            EXPECT_EQ(group->Alpha(), i == focused ? 1 : 0.1f) << i;
            EXPECT_EQ(group->GetTransform()->LocalScale(), Vector3(i == focused ? 1.5f : 1)) << i;
        }
    }

    // Must equal the initial value of the variable below and lie outside the reported indices,
    // which run from -1 to 4.
    static constexpr int none = 99;

    TestGame game{&Core::RegisterTypes};
    Ref<IntVariable> snapped = game.Author<IntVariable>("snapped", "IntVariable: {initialValue: 99}");
    Ref<SnappableScrollView> view;
    Ref<Scrollbar> bar;
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
};

}  // namespace

TEST_F(SnappableScrollViewTest, SnapsAtOnceToTheNearestAndOfTwoToTheEarlier) {
    Build("");
    EXPECT_EQ(TakeSnapped(), 0);

    // The middle between elements 2 and 3 is 0.625. A tie there goes to 2, while 0.63 is already
    // nearer to 0.75 and so to 3. No duration is set, so the snap is complete when the call
    // returns.
    const struct {
        float value;
        int index;
    } cases[] = {{0.6f, 2}, {0.625f, 2}, {0.63f, 3}, {1, 4}};
    for (const auto& [value, index] : cases) {
        bar->SetValue(value);
        view->SmoothSnap();
        EXPECT_EQ(TakeSnapped(), index) << value;
        EXPECT_EQ(bar->GetValue(), index * 0.25f) << value;
        ExpectFocusOn(index);
    }
}

TEST_F(SnappableScrollViewTest, ADragSettlesAfterTheDelayWhichAPressCallsOff) {
    Build("snapDelay: 0.5, snapDuration: 0.2");
    TakeSnapped();
    game.Press(middle);
    game.MoveTo(middle - Vector2(260, 0), 10);
    game.Release();
    game.Wait(0.3f);

    // Comes 0.3 seconds into the delay of 0.5 and cancels it. The release starts a full delay
    // again, so 0.4 seconds later nothing has moved.
    game.Press(middle);
    game.Wait(1);
    game.Release();
    game.Wait(0.4f);
    // The drag reached at most 260 / 800 = 0.325. Being still above 0.27 shows that the row has
    // not begun to settle at 0.25.
    EXPECT_GT(bar->GetValue(), 0.27f);
    EXPECT_EQ(TakeSnapped(), none);

    // Brings the time since the release to 0.8 seconds, past the delay and duration of 0.7
    // together.
    game.Wait(0.4f);
    EXPECT_EQ(TakeSnapped(), 1);
    EXPECT_NEAR(view->GetObject()->Find("Row")->GetRectTransform()->AnchoredPosition().x, -200, 0.01f);
    ExpectFocusOn(1);

    game.Tap(middle);
    // Drops the snap that the tap before it has started, and keeps the next tap from starting one.
    view->SetSnapControlEnabled(false);
    game.Tap(middle);
    game.Wait(1);
    EXPECT_EQ(TakeSnapped(), none);
}

TEST_F(SnappableScrollViewTest, SnapAtClampsItsIndexAndReportsNothing) {
    Build("highlightFocusedItem: false");
    TakeSnapped();
    for (const auto [asked, reached] : {std::pair(9, 4), std::pair(-2, 0), std::pair(3, 3)}) {
        view->SnapAt(asked, 0.1f);
        game.Wait(0.2f);
        EXPECT_EQ(view->CurrentSnapIndex(), reached) << asked;
    }
    EXPECT_EQ(TakeSnapped(), none);
    // Element 3 is the current one, so with highlighting on this one would be dimmed to 0.1.
    EXPECT_EQ(view->Elements()[0]->GetComponent<CanvasGroup>()->Alpha(), 1);

    // With a single element there is no distance to divide the bar by, and its position must be a
    // plain 0. Unlike SnapAt, a new list is reported.
    view->SetElements({view->Elements()[2]});
    EXPECT_EQ(TakeSnapped(), 0);
    EXPECT_EQ(bar->GetValue(), 0);

    view->SetElements({});
    // With no elements there is no index to clamp to. The report is -1 and the bar stays where it
    // is.
    view->SnapAt(1, 0);
    game.Step();
    EXPECT_EQ(TakeSnapped(), -1);
    EXPECT_EQ(bar->GetValue(), 0);
}
