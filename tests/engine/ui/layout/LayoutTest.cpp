/*
 * Spawns small trees of rectangles from YAML, lets the layout run, and compares the text that
 * Places makes of the result with the expected one. A change usually takes effect at the next
 * game.Step(), so a check follows a step; two tests also run the layout directly, without waiting
 * for a frame. Paragraph supplies a height that depends on its width, which shows whether widths
 * are settled before heights, and its counter shows how much measuring a change has cost.
 */
#include "engine/ui/layout/Layout.h"

#include <gtest/gtest.h>

#include "engine/content/Type.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

/// Wraps like a text: 600 wide on one line, and 50 high for each line.
struct Paragraph : Component, ILayoutElement {
    // The height is read off the current width, so it is right only once the horizontal axis has
    // been applied: 300 wide gives 2 lines and 100 high, 200 wide gives 3 lines and 150 high.
    LayoutSize Measure(Axis axis) const override {
        ++timesMeasured;
        const float lines = std::ceil(600 / GetRectTransform()->Size().x);
        return {0, axis == Axis::Horizontal ? 600 : 50 * lines};
    }

    // Mutable because Measure is const. Both axes count, so one layout may add more than one.
    mutable int timesMeasured = 0;
};

/// Each active child as "left,top widthxheight", measured from the parent's top left corner.
std::string Places(Ref<SceneObject> parent) {
    const Rect outer = parent->GetRectTransform()->GetRect();
    std::string places;
    for (const Ref<SceneObject> child : parent->Children()) {
        const Ref<RectTransform> rect = child->GetRectTransform();
        // Local positions run from the parent's pivot to the child's, and each rect is relative to
        // its own pivot, so both pivots cancel out. Scale is not taken into account.
        const float left = rect->LocalPosition().x + rect->GetRect().min.x - outer.min.x;
        // The y axis points up, so the distance from the top is the parent's upper edge minus the
        // child's.
        const float top = outer.max.y - (rect->LocalPosition().y + rect->GetRect().max.y);
        if (child->IsActive()) {
            places += fmt::format("{}{:g},{:g} {:g}x{:g}", places.empty() ? "" : " | ", left, top,
                                  rect->Size().x, rect->Size().y);
        }
    }
    return places;
}

class LayoutTest : public testing::Test {
protected:
    // Paragraph has to be registered before any YAML that names it is spawned.
    TestGame game{[](TypeRegistry& types) { types.Add<Paragraph>(); }};
};

// Uncontrolled children keep their own size: centred, 100 + 60 leaves 340 of 500, so the row
// starts at 170. With expandWidth each gets half of the 340 and sits in the middle of its 270 or
// 230. Controlled widths grow from minimum to preferred together: 210 lies halfway between 120 and
// 300, which gives 150 and 60. Beyond the preferred 300, the rest goes to the flexible child, or
// to both with expandWidth. Below the minimum nothing shrinks further, so at 100 the row overflows
// by 10 on both sides.
TEST_F(LayoutTest, RowsAndColumnsShareOutTheirRoom) {
    const struct {
        int width;
        const char* group;
        const char* expected;
    } cases[] = {
        {500, "HorizontalLayoutGroup: {spacing: 10, padding: [5, 0, 0, 7]}", "5,7 100x100 | 115,7 60x40"},
        {500, "HorizontalLayoutGroup: {alignment: Center}", "170,100 100x100 | 270,130 60x40"},
        {500, "HorizontalLayoutGroup: {expandWidth: true, alignment: Top}", "85,0 100x100 | 355,0 60x40"},
        {500, "HorizontalLayoutGroup: {controlWidth: true}", "0,0 200x100 | 200,0 300x40"},
        {500, "HorizontalLayoutGroup: {controlWidth: true, expandWidth: true}", "0,0 300x100 | 300,0 200x40"},
        {210, "HorizontalLayoutGroup: {controlWidth: true}", "0,0 150x100 | 150,0 60x40"},
        {100, "HorizontalLayoutGroup: {controlWidth: true, alignment: Top}", "-10,0 100x100 | 90,0 20x40"},
        {500, "VerticalLayoutGroup: {spacing: 10, padding: 20, alignment: BottomRight}",
         "380,130 100x100 | 420,240 60x40"},
        {500, "VerticalLayoutGroup: {controlWidth: true, controlHeight: true}", "0,0 200x30 | 0,30 500x0"},
        {50, "VerticalLayoutGroup: {controlWidth: true}", "0,0 100x100 | 0,100 50x40"},
    };
    for (const auto& [width, group, expected] : cases) {
        // Hidden must take neither room nor spacing, and the off-centre pivot of Second must not
        // shift its place. Doubled braces come out of fmt::format as single ones.
        const Ref<SceneObject> parent = game.Spawn(fmt::format(R"(
            rect: {{size: [{}, 300]}}
            components: [{}]
            children:
              - name: First
                components: [LayoutElement: {{minWidth: 100, preferredWidth: 200, minHeight: 30}}]
              - {{name: Hidden, active: false}}
              - name: Second
                rect: {{size: [60, 40], pivot: [1, 0]}}
                components: [LayoutElement: {{minWidth: 20, preferredWidth: 100, flexibleWidth: 1}}])",
                                                               width, group));
        game.Step();
        EXPECT_EQ(Places(parent), expected) << width << ", " << group;
    }
}

// Padding leaves 210 of the 220, exactly two cells and a gap, so the flexible grid wraps after B
// and is 5 + 50 + 10 + 50 + 5 = 120 high. A column count of 0 acts as 1. Five columns are kept
// even though the third cell overflows. Two fixed rows fill downwards first, so B lies under A and
// C starts the next column.
TEST_F(LayoutTest, GridsWrapAndReportTheirHeight) {
    const struct {
        const char* settings;
        float height;
        const char* expected;
    } cases[] = {
        {"constraint: Flexible", 120, "5,5 100x50 | 115,5 100x50 | 5,65 100x50"},
        {"constraint: FixedColumnCount, constraintCount: 0, alignment: Top", 180,
         "60,5 100x50 | 60,65 100x50 | 60,125 100x50"},
        {"constraint: FixedColumnCount, constraintCount: 5", 60, "5,5 100x50 | 115,5 100x50 | 225,5 100x50"},
        {"constraint: FixedRowCount, constraintCount: 2", 120, "5,5 100x50 | 5,65 100x50 | 115,5 100x50"},
    };
    for (const auto& [settings, height, expected] : cases) {
        const Ref<SceneObject> grid = game.Spawn(fmt::format(R"(
            rect: {{size: [220, 10]}}
            components:
              - GridLayoutGroup: {{cellSize: [100, 50], spacing: 10, padding: 5, {}}}
              - ContentSizeFitter: {{vertical: Preferred}}
            children: [name: A, name: B, name: C])",
                                                             settings));
        game.Step();
        EXPECT_EQ(Places(grid), expected) << settings;
        EXPECT_EQ(grid->GetRectTransform()->Size().y, height) << settings;

        std::ranges::for_each(grid->Children(), [](Ref<SceneObject> cell) { DestroyNow(cell); });
        game.Step();
        // Without cells only the padding is left, 5 + 5. The grid was taller a frame ago, so the
        // fitter must have shrunk it.
        EXPECT_EQ(grid->GetRectTransform()->Size().y, 10) << settings;
    }
}

// Body nests a second group between the panel and the paragraph, so a width has to pass down two
// levels before the height can come back up through both.
constexpr const char* popup = R"(
    rect: {size: [340, 10]}
    components:
      - VerticalLayoutGroup: {padding: 20, controlWidth: true, controlHeight: true}
      - ContentSizeFitter: {vertical: Preferred}
    children:
      - name: Body
        components: [VerticalLayoutGroup: {controlWidth: true, controlHeight: true}]
        children:
          - {name: Message, components: [Paragraph]}
      - {name: Footer, components: [LayoutElement: {preferredWidth: 80, minHeight: 30}]})";

TEST_F(LayoutTest, HeightsFollowFromTheWidthsJustGiven) {
    const Ref<SceneObject> panel = game.Spawn(popup);
    const auto fitter = panel->GetComponent<ContentSizeFitter>();
    // Width goes first, as the heights depend on it: 340 less the padding leaves 300, where the
    // paragraph needs two lines. The panel then becomes 20 + 100 + 30 + 20 = 170 high.
    fitter->Recompute(Axis::Horizontal);
    fitter->Recompute(Axis::Vertical);
    EXPECT_EQ(Places(panel), "20,20 300x100 | 20,120 80x30");
    EXPECT_EQ(panel->GetRectTransform()->Size(), Vector2(340, 170));

    // Now 200 is left inside the padding, so the paragraph takes three lines and pushes the footer
    // down to 170.
    panel->GetRectTransform()->SetSize(Axis::Horizontal, 240);
    game.Step();
    EXPECT_EQ(Places(panel), "20,20 200x150 | 20,170 80x30");

    // An element outranks the paragraph, but only in the figures that it states.
    panel->Find("Body/Message")->AddComponent<LayoutElement>()->SetPreferredSize({100, -1});
    // The -1 leaves the height unstated, so it still comes from the paragraph: at the stated width
    // of 100 it takes six lines, 300 high.
    game.Step();
    EXPECT_EQ(Places(panel), "20,20 100x300 | 20,320 80x30");
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAndOnlyOnce) {
    const Ref<SceneObject> changed = game.Spawn(popup);
    const Ref<SceneObject> untouched = game.Spawn(popup);
    game.Step();
    // Reads the count and resets it, so that each call tells what was measured since the one
    // before.
    const auto takeCount = [](Ref<SceneObject> panel) {
        return std::exchange(panel->GetComponentInChildren<Paragraph>()->timesMeasured, 0);
    };
    // The first layout serves as the yardstick, so the test does not depend on how many
    // measurements one layout takes.
    const int costOfOneLayout = takeCount(changed);
    takeCount(untouched);

    // The footer holds the only LayoutElement of the popup.
    const auto footer = changed->GetComponentInChildren<LayoutElement>();
    // An equal value, a move and a scale leave all sizes as they were, so ten frames must not
    // measure anything. The scale stays zero, so the later layout has to work under it too.
    footer->SetMinSize(footer->MinSize());
    changed->GetRectTransform()->SetAnchoredPosition({50, 50});
    changed->GetTransform()->SetLocalScale(Vector3(0));
    game.Step(10);
    EXPECT_EQ(takeCount(changed), 0);

    // Two changes before one step must cost a single layout, and the nine frames after it nothing.
    footer->SetMinSize({0, 40});
    footer->SetMinSize({0, 50});
    game.Step(10);
    EXPECT_EQ(takeCount(changed), costOfOneLayout);
    EXPECT_EQ(takeCount(untouched), 0);
}

TEST_F(LayoutTest, AGroupFollowsItsChildren) {
    const Ref<SceneObject> row = game.Spawn(R"(
        rect: {size: [1000, 100]}
        components: [HorizontalLayoutGroup]
        children:
          - {name: A, rect: {size: [10, 10]}}
          - name: B
            rect: {size: [20, 20]}
            components: [LayoutElement: {minWidth: 40}, ContentSizeFitter: {horizontal: Min}])");
    const Ref<SceneObject> a = row->Find("A");
    const Ref<SceneObject> b = row->Find("B");
    const auto element = b->GetComponent<LayoutElement>();

    // The steps build on each other, so their order matters: b is gone after DestroyNow and no
    // later step may use it. The first changes nothing and checks the start, where the fitter
    // widens B from 20 to its minimum of 40.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "0,0 10x10 | 10,0 40x20"},
        {[&] { a->SetAsLastSibling(); }, "0,0 40x20 | 40,0 10x10"},
        {[&] { element->SetMinSize({70, 0}); }, "0,0 70x20 | 70,0 10x10"},
        {[&] { b->SetActive(false); }, "0,0 10x10"},
        {[&] { b->SetActive(true); }, "0,0 70x20 | 70,0 10x10"},
        {[&] { DestroyNow(b); }, "0,0 10x10"},
        {[&] { SceneObject::CreateRect("C", row); }, "0,0 10x10 | 10,0 100x100"},
        {[&] { a->GetRectTransform()->SetSizeDelta({30, 30}); }, "0,0 30x30 | 30,0 100x100"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        game.Step();
        EXPECT_EQ(Places(row), expected);
    }

    // The row is destroyed before a frame can lay it out without A. The step has to get through
    // that; there is nothing left to compare.
    a->SetActive(false);
    DestroyNow(row);
    game.Step();
}

// An element that ignores layout keeps its authored place among laid-out siblings, until it is switched off.
TEST_F(LayoutTest, AnElementThatIgnoresLayoutKeepsItsOwnPlace) {
    const Ref<SceneObject> row = game.Spawn(R"(
        rect: {size: [1000, 100]}
        components: [HorizontalLayoutGroup]
        children:
          - {name: A, rect: {size: [10, 10]}}
          - {name: B, rect: {size: [20, 20]}, components: [LayoutElement: {ignoreLayout: true}]}
          - {name: C, rect: {size: [10, 10]}})");
    // B stays centred in the row, at (1000 - 20) / 2 = 490 and (100 - 20) / 2 = 40, and C follows
    // A as if B were not there.
    game.Step();
    EXPECT_EQ(Places(row), "0,0 10x10 | 490,40 20x20 | 10,0 10x10");

    row->Find("B")->GetComponent<LayoutElement>()->SetEnabled(false);
    game.Step();
    EXPECT_EQ(Places(row), "0,0 10x10 | 10,0 20x20 | 30,0 10x10");
}

TEST_F(LayoutTest, AGroupBehindAPlainRectangleIsSettledInTheSameFrame) {
    const Ref<SceneObject> list = game.Spawn(R"(
        rect: {size: [400, 100]}
        components: [VerticalLayoutGroup: {controlWidth: true, expandWidth: true}]
        children:
          - name: Card
            children:
              - name: Row
                rect: stretch
                components: [HorizontalLayoutGroup: {alignment: TopRight}]
                children: [name: Icon])");
    // Settles the whole tree without a frame: Card is widened to 400, Row stretches with it, and
    // the 100 wide icon ends at the right edge, at 300.
    Layout::RebuildNow(list->GetRectTransform());
    EXPECT_EQ(Places(list->Find("Card/Row")), "300,0 100x100");

    // Uses up whatever is still pending, so that the next step answers for the new width alone.
    game.Step();
    // Only the list is resized. Card has no group of its own to pass the change on, yet Row must
    // have moved its icon after a single step.
    list->GetRectTransform()->SetSize(Axis::Horizontal, 700);
    game.Step();
    EXPECT_EQ(Places(list->Find("Card/Row")), "600,0 100x100");
}

}  // namespace
