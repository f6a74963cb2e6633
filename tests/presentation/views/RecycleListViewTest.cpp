/*
 * Scrolls a list that makes row objects just for the visible part of its data, by dragging,
 * jumping and gliding frame by frame in a CanvasGame. The data of a row is its own number: Rows
 * picks a template by parity and writes the number into the label, InSight reads it back from the
 * active holders, and ExpectAStackFillingTheView compares their places with HeightOf. Templates
 * and HeightOf must therefore agree. SetUp writes the templates before it makes Rows, which loads
 * them on construction; each test then builds its list with ListOf.
 */
#include "presentation/views/RecycleListView.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "presentation/CanvasGame.h"

using namespace Engine;
using VantorGames::RecycleListView;

namespace {

constexpr float viewport = 1000;

/// Even rows have a fixed height; odd rows take the one that their layout works out from their label's.
float HeightOf(int row) {
    // Heights repeat every four rows: 100, 150, 100, 200. Row 3 gives 3 / 2 % 2 = 1, so 200; row 5
    // gives 2 % 2 = 0, so 150. The 100 has to match the size written in the plain template.
    return row % 2 == 0 ? 100.0f : 150.0f + 50.0f * static_cast<float>(row / 2 % 2);
}

float PitchOf(int row) {
    // One unit separates neighbouring rows, so four rows in turn take 101 + 151 + 101 + 201 = 554
    // units.
    return HeightOf(row) + 1;
}

/// Rows numbered from 0, shown by two templates.
class Rows : public Record, public RecycleListView::IHandler {
public:
    Ref<SceneObject> GetPrefab(const Value& data) override {
        return data.Get<int>() % 2 == 0 ? plain : fitted;
    }

    void UpdateView(const Value& data, Ref<SceneObject> holder) override {
        const int row = data.Get<int>();
        const Ref<SceneObject> label = holder->Find("Label");
        label->GetComponent<Text>()->SetText(std::to_string(row));
        // The plain template's label has no LayoutElement and is skipped. In the fitted one, the
        // preferred height passes through the layout group and the size fitter to the holder, so a
        // reused holder changes height with its row.
        if (const Ref<LayoutElement> element = label->GetComponent<LayoutElement>()) {
            element->SetPreferredSize({-1, HeightOf(row)});
        }
    }

private:
    Ref<SceneObject> plain = Content::Load<SceneObject>("rows/plain");
    Ref<SceneObject> fitted = Content::Load<SceneObject>("rows/fitted");
};

/// A holder in sight: the row that it shows, and its rectangle.
struct Shown {
    int row;
    Ref<RectTransform> rect;
};

class RecycleListViewTest : public testing::Test {
protected:
    void SetUp() override {
        game.Write("templates/rows/plain.yaml", R"(
            rect: {anchor: stretch-top, size: [0, 100]}
            components: [Image]
            children: [{name: Label, rect: stretch, components: [Text]}])");
        game.Write("templates/rows/fitted.yaml", R"(
            rect: {anchor: stretch-top}
            components: [Image, VerticalLayoutGroup: {controlHeight: true}, ContentSizeFitter: {vertical: Preferred}]
            children: [{name: Label, components: [Text, LayoutElement]}])");
        rows = std::make_shared<Rows>();
    }

    /// A list of `count` rows, with these fields of its own, shown from the next frame.
    Ref<RecycleListView> ListOf(int count, std::string_view fields = "") {
        const auto list = game.Show<RecycleListView>(fmt::format(
            "{{rect: {{size: [800, {}]}}, components: [Image, RectMask, RecycleListView: {{{}}}]}}", viewport,
            fields));
        list->Init(rows);
        Append(list, 0, count);
        game.Step();
        return list;
    }

    static void Append(Ref<RecycleListView> list, int first, int count) {
        std::vector<Value> data;
        for (int row = first; row < first + count; ++row) {
            data.emplace_back(row);
        }
        list->AppendData(data);
    }

    /// The active holders, by row.
    static std::vector<Shown> InSight(Ref<RecycleListView> list) {
        std::vector<Shown> shown;
        // Holders out of use stay on as inactive children, and reuse may leave the children out of
        // row order; hence the filter here and the sort below.
        for (const Ref<SceneObject> holder : list->GetObject()->Children()) {
            if (holder->IsActive()) {
                const int row = std::stoi(holder->Find("Label")->GetComponent<Text>()->GetText());
                shown.push_back({row, holder->GetRectTransform()});
            }
        }
        std::ranges::sort(shown, {}, &Shown::row);
        return shown;
    }

    /// Holders of consecutive rows, each as high as its row, stacked without a gap, covering the viewport and
    /// nothing that lies wholly outside it.
    static void ExpectAStackFillingTheView(Ref<RecycleListView> list) {
        // The y of a holder is 0 at the viewport's top and falls downwards, so the bottom edge is
        // at -1000. A failed ASSERT ends just this helper; the calling test runs on.
        const std::vector<Shown> shown = InSight(list);
        ASSERT_FALSE(shown.empty());
        const auto Top = [](const Shown& each) { return each.rect->AnchoredPosition().y; };
        const auto Bottom = [&](const Shown& each) { return Top(each) - PitchOf(each.row); };

        EXPECT_GE(Top(shown.front()), -0.01f) << "the row above the first shown one is in sight";
        // A row that merely touches an edge counts as in sight: a bottom at exactly 0 passes here,
        // and the row after the last one has to start strictly below -1000.
        EXPECT_LE(Bottom(shown.front()), 0);
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].row, shown[i - 1].row + 1);
            EXPECT_NEAR(Top(shown[i]), Bottom(shown[i - 1]), 0.05f) << shown[i].row;
        }
        for (const Shown& each : shown) {
            EXPECT_EQ(each.rect->Size().y, HeightOf(each.row)) << each.row;
        }
        EXPECT_GE(Top(shown.back()), -viewport);
        // At the end of the data there is no next row, so a short list may leave part of the view
        // empty.
        if (shown.back().row < list->ItemCount() - 1) {
            EXPECT_LT(Bottom(shown.back()), -viewport) << "the row after the last shown one is in sight";
        }
        EXPECT_EQ(list->GetAllView().size(), shown.size());
    }

    /// A quick upward stroke from the bottom of the list, released, and the glide waited out.
    void Fling(float up) {
        game.Drag({0, -400}, {0, up}, 8);
        game.Wait(2);
    }

    CanvasGame game;
    std::shared_ptr<Rows> rows;
};

}  // namespace

TEST_F(RecycleListViewTest, TenThousandRowsHaveHoldersOnlyForTheRowsInSight) {
    const auto list = ListOf(10000);
    ExpectAStackFillingTheView(list);
    const std::vector<Shown> first = InSight(list);
    EXPECT_EQ(first.front().row, 0);
    EXPECT_EQ(first.front().rect->AnchoredPosition().y, 0);

    float before = 0;
    for (int stroke = 0; stroke < 6; ++stroke) {
        Fling(800);
        SCOPED_TRACE(stroke);
        // The pointer itself covers 800 units, so passing 1000 shows that the glide adds to the
        // stroke.
        EXPECT_GT(list->Position(), before + 1000);
        before = list->Position();
        ExpectAStackFillingTheView(list);
        // Seven rows in succession take at least 907 units, so with one cut off at each end at
        // most nine are in sight. The bound of 14 leaves some room for spare holders of either
        // template.
        EXPECT_LE(list->GetObject()->ChildCount(), 14) << "holders are reused, not made anew";
    }

    // Taken before clearing, to show that the refill below needs no new holders.
    const int holders = list->GetObject()->ChildCount();
    // Clearing takes effect at once: the count, the position and the holders are checked with no
    // frame between.
    list->ClearData();
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->Position(), 0);
    EXPECT_TRUE(InSight(list).empty());

    Append(list, 0, 30);
    game.Step();
    ExpectAStackFillingTheView(list);
    EXPECT_EQ(InSight(list).front().row, 0);
    EXPECT_EQ(list->GetObject()->ChildCount(), holders);

    // With 30 rows, index 31 lies beyond even the place after the last row.
    EXPECT_THROW(list->InsertAt(31, 5), std::out_of_range);
}

TEST_F(RecycleListViewTest, AJumpToARowKeepsItInPlaceWhileTheRowsAboveAreMeasured) {
    const auto list = ListOf(10000);
    const auto TopOfRow5000 = [&] {
        for (const Shown& each : InSight(list)) {
            if (each.row == 5000) {
                return each.rect->AnchoredPosition().y;
            }
        }
        // NaN fails EXPECT_NEAR whatever the tolerance, so a row that is out of sight cannot pass
        // as being in place.
        return std::numeric_limits<float>::quiet_NaN();
    };

    list->SetPositionTO(5000);
    game.Step();
    ExpectAStackFillingTheView(list);
    EXPECT_EQ(InSight(list).front().row, 4999) << "it touches the viewport's top";
    EXPECT_NEAR(TopOfRow5000(), 0, 0.01f);

    // Each row that comes in from above is measured as it does, and pushes nothing down.
    game.Drag({0, 400}, {0, -600}, 6, false);
    ExpectAStackFillingTheView(list);
    // Rows 4996 to 4999 take 554 of the 600 units pulled down, so row 4995 comes into sight as
    // well. The pointer is held until the checks are done, which keeps a glide from adding to the
    // 600.
    EXPECT_LT(InSight(list).front().row, 4997);
    EXPECT_NEAR(TopOfRow5000(), -600, 0.05f);
    game.Release();
}

TEST_F(RecycleListViewTest, AReleaseGlidesOnAndBothEndsStopTheList) {
    const auto list = ListOf(10000);

    // Ten units a frame: the release frame glides 9, the next 8, and so on down to 1.
    game.Drag({0, -400}, {0, 200}, 20);
    EXPECT_NEAR(list->Position(), 209, 0.01f);
    game.Step(9);
    // The remaining 8 + 7 + ... + 1 add 36 to 209, and the list rests at 245.
    EXPECT_NEAR(list->Position(), 245, 0.01f);
    game.Step(5);
    EXPECT_NEAR(list->Position(), 245, 0.01f);

    game.Press(game.At(0, -200));
    // Pulling 600 down from 245 asks for more than the list has above it. The check runs at each
    // move, so even a brief overshoot past the top fails.
    for (int frame = 1; frame <= 6; ++frame) {
        game.MoveTo(game.At(0, -200 - 100.0f * static_cast<float>(frame)));
        ASSERT_GE(list->Position(), 0) << frame;
    }
    game.Release();
    game.Wait(0.5f);
    EXPECT_EQ(list->Position(), 0);

    // A list shorter than the viewport stays at the top; a longer one stops with its end at the bottom.
    for (const int count : {5, 20}) {
        list->ClearData();
        Append(list, 0, count);
        game.Step();
        float length = 0;
        for (int row = 0; row < count; ++row) {
            length += PitchOf(row);
        }

        // Five rows take 655 units, less than the viewport, so the list stays at 0; twenty take
        // 2770 and stop at 1770. The drag covers 800 of that, and the glide has to reach the end.
        game.Drag({0, -400}, {0, 800}, 4);
        game.Wait(1);
        EXPECT_EQ(list->Position(), std::max(length - viewport, 0.0f)) << count;
        ExpectAStackFillingTheView(list);
    }
}

TEST_F(RecycleListViewTest, ADragTooFarFromVerticalGoesToTheHandlerAbove) {
    const struct {
        float degreesFromVertical;
        bool emitDragEvents;
        float listMoved, outerMoved;
    } cases[] = {
        {45, true, 300 * std::numbers::sqrt2_v<float> / 2, 0},
        {70, true, 0, 300 * 0.9397f},
        {70, false, 0, 0},
    };
    // At 45 degrees the list takes the vertical part, 212 units, and the outer view stays put. At
    // 70 degrees the list does not move, and the outer view does so when the list emits its drag
    // events.
    for (const auto& [degrees, emits, listMoved, outerMoved] : cases) {
        const auto outer = game.Show<ScrollView>(fmt::format(R"(
            rect: {{size: [1000, 1200]}}
            components: [Image, ScrollView: {{content: Pages, axes: Horizontal, movement: Clamped}}]
            children:
              - name: Pages
                rect: {{anchor: left, size: [2000, 1200]}}
                children:
                  - name: List
                    rect: {{anchor: left, position: [100, 0], size: [800, {}]}}
                    components: [Image, RecycleListView: {{emitDragEvents: {}}}])",
                                                             viewport, emits));
        const auto list = outer->GetComponentInChildren<RecycleListView>();
        list->Init(rows);
        Append(list, 0, 100);
        game.Step();

        const float radians = degrees * std::numbers::pi_v<float> / 180;
        // The angle is taken from the vertical, so the sine gives the sideways part: 300 * sin 70
        // is about 282. The pointer is still down during the checks, so no glide blurs the
        // distances.
        game.Drag({0, 0}, {-300 * std::sin(radians), 300 * std::cos(radians)}, 5, false);
        SCOPED_TRACE(fmt::format("{} degrees, {}", degrees, emits));
        EXPECT_NEAR(list->Position(), listMoved, 0.1f);
        // The content moves left, to a negative x, hence the sign.
        EXPECT_NEAR(-outer->ContentRect()->AnchoredPosition().x, outerMoved, 0.1f);
        game.Release();
        // The cases share one canvas, so the finished view is hidden before the next is shown in
        // the same place.
        outer->GetObject()->SetActive(false);
    }
}

TEST_F(RecycleListViewTest, ScrollingToARowComesDownAtFiveViewportsASecondAndStopsAtTheBand) {
    const auto list = ListOf(10000);
    // A row below 0 does not keep the next call from working.
    list->ScrollTo(-1);
    list->ScrollTo(300);

    const auto Target = [&]() -> Ref<RectTransform> {
        for (const Shown& each : InSight(list)) {
            if (each.row == 300) {
                return each.rect;
            }
        }
        return nullptr;
    };
    float before = list->Position();
    int frames = 0;
    // Row 300 starts 75 * 554 = 41550 units down. At 83.3 units a frame its top meets the bottom
    // edge after about 487 frames; the limit of 1000 ends the loop if it does not come.
    while (!Target() && frames < 1000) {
        game.Step();
        ++frames;
        if (!Target()) {
            ASSERT_NEAR(list->Position() - before, 5 * viewport / 60, 0.01f) << frames;
        }
        before = list->Position();
    }
    ASSERT_TRUE(Target());
    EXPECT_GT(frames, 100) << "rows come in and are measured on the way";
    const float top = Target()->AnchoredPosition().y;
    EXPECT_GE(top, -viewport);
    // The row is caught in the first frame that shows it, so its top is less than one frame's
    // travel above the bottom edge: between -1000 and about -916.7.
    EXPECT_LT(top, -viewport + 5 * viewport / 60);

    game.Step(10);
    EXPECT_EQ(list->Position(), before) << "it has stopped";
    ExpectAStackFillingTheView(list);
}
