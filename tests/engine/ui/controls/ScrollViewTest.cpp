/*
 * Runs a scrolling list with a carousel, a read-only slider and a scrollbar through drags, flings,
 * wheel turns and changes from code, and checks where the content comes to rest. The fixture's
 * helpers differ in how a gesture ends: Drag leaves the pointer down, Fling releases it while
 * moving, and DragAndRest holds still first so that no speed is left. Scrolled and Turned read the
 * content's offset, with a sign that makes going forward positive. The content is 3000 longer than
 * the view, so rest positions lie between 0 and 3000. A derived fixture repeats the setup with
 * clamped ends.
 */
#include "engine/ui/controls/ScrollView.h"

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/routines/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Carousel.h"
#include "engine/ui/controls/Scrollbar.h"
#include "support/TestCanvas.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// A list 4000 high in a view of 1000, with a row of three screens and a bar that only shows a value.
constexpr const char* screen = R"(
    rect: {size: [800, 1000]}
    components: [Image, ScrollView: {content: List, verticalScrollbar: Bar}]
    children:
      - name: List
        rect: {anchor: stretch-top, size: [0, 4000]}
        components: [Image, Button]
        children:
          - name: Offers
            rect: {anchor: stretch-top, size: [0, 200]}
            components: [Image, Carousel: {content: Row}]
            children:
              - {name: Row, children: [name: A, name: B, name: C]}
          - name: Progress
            rect: {anchor: stretch-top, position: [0, -200], size: [0, 100]}
            components: [Image, Slider: {interactable: false}]
      - name: Bar
        rect: {anchor: stretch-right, position: [60, 0], size: [40, 0]}
        components: [Image, Scrollbar: {direction: BottomToTop, handle: Thumb}]
        children: [{name: Thumb, rect: stretch}])";
// Centres of the carousel and the slider, measured from the middle of the view while the list is
// unscrolled. The view's top is at 500 and the carousel takes the first 200 below it, so its
// centre is at 400. Once the list has scrolled, a test has to add the offset to hit them.
constexpr float carouselY = 400;
constexpr float sliderY = 250;

class ScrollViewTest : public testing::Test {
protected:
    // The view is made while the members are initialised, so game must stay declared before it,
    // and carousel after it.
    explicit ScrollViewTest(std::string_view yaml = screen) : view(game.Show<ScrollView>(yaml)) {}

    float Scrolled() const { return view->ContentRect()->AnchoredPosition().y; }
    // The row moves left, towards negative x, as later screens come in.
    float Turned() const { return -carousel->ContentRect()->AnchoredPosition().x; }

    /// Moves the pointer over six frames, and leaves it down.
    void Drag(Vector2 from, Vector2 by) {
        game.Press(game.At(from.x, from.y));
        game.MoveTo(game.At(from.x + by.x, from.y + by.y), 6);
    }

    void Fling(Vector2 from, Vector2 by) {
        Drag(from, by);
        game.Release();
    }

    void DragAndRest(Vector2 from, Vector2 by) {
        Drag(from, by);
        // Holding still before the release lets the measured speed die away; the second wait gives
        // the content time to settle.
        game.Wait(0.3f);
        game.Release();
        game.Wait(1.5f);
    }

    void TurnWheel(float y, Vector2 notches) {
        game.MoveTo(game.At(0, y));
        Input::Post({InputEvent::Kind::Scroll, notches});
        game.Step();
    }

    TestCanvas game;
    const Ref<ScrollView> view;
    const Ref<Carousel> carousel = view->GetComponentInChildren<Carousel>();
};

TEST_F(ScrollViewTest, ContentSticksToTheFingerAndStaysWhereItRested) {
    // The sideways 90 must be ignored, as this list only scrolls vertically. The normalized
    // position is 1 at the top: 1 - 600/3000 = 0.8.
    DragAndRest({0, -300}, {90, 600});
    EXPECT_NEAR(Scrolled(), 600, 0.01f);
    EXPECT_EQ(view->ContentRect()->AnchoredPosition().x, 0);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.8f, 1e-4f);
}

TEST_F(ScrollViewTest, AFlingGlidesAsFarAtAnyFrameRateAndEvenInAPausedGame) {
    // With game time stopped, the glide can only run on real time.
    Time::SetScale(0);
    for (const int framesPerSecond : {20, 60, 144}) {
        view->SetNormalizedPosition({0, 1});
        Fling({0, -300}, {0, 300});
        EXPECT_NEAR(view->Velocity().y, 2850, 150);

        // Always four seconds, cut into more or fewer frames. The finger accounts for 300 of the
        // distance and the glide for the other 1442 or so, whatever the length of a frame.
        game.Step(4 * framesPerSecond, 1.0f / framesPerSecond);
        EXPECT_NEAR(Scrolled(), 1742, 3) << framesPerSecond;
        // Compared exactly: the glide has to come to a real stop, not creep on ever more slowly.
        EXPECT_EQ(view->Velocity(), Vector2(0));
    }

    view->SetNormalizedPosition({0, 1});
    view->SetInertia(false);
    Fling({0, -300}, {0, 300});
    game.Wait(1);
    EXPECT_NEAR(Scrolled(), 300, 0.01f);
}

TEST_F(ScrollViewTest, ElasticEndsResistAndSpringBack) {
    // Pulling 600 past the top moves the content only 248.
    Drag({0, 100}, {0, -600});
    EXPECT_NEAR(Scrolled(), -248, 1);
    // Back where the finger started, the content is back too. The resistance follows from the
    // total pull and does not build up from frame to frame.
    game.MoveTo(game.At(0, 100), 5);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
    game.MoveTo(game.At(0, -500), 5);
    game.Release();
    game.Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // This is 2400 down the list. The finger adds 500, which leaves 100 to the end, and the glide
    // carries the content beyond it before it springs back.
    view->SetNormalizedPosition({0, 0.2f});
    Fling({0, -300}, {0, 500});
    game.Wait(0.1f);
    EXPECT_GT(Scrolled(), 3030);
    game.Wait(1.5f);
    EXPECT_EQ(Scrolled(), 3000);

    // Content that has shrunk to fit comes to rest at the top, where its pivot is.
    view->ContentRect()->SetSize(Axis::Vertical, 400);
    game.Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    // With nothing to scroll there is no range to divide by, and the position is given as 0.
    EXPECT_EQ(view->NormalizedPosition(), Vector2(0));
}

namespace {

/// The same screen, with ends that do not give.
class ClampedScrollViewTest : public ScrollViewTest {
protected:
    ClampedScrollViewTest() : ScrollViewTest(Clamped()) {}

    // Static, because it runs before the base class is constructed. The string it returns lives
    // until the base constructor has finished with it.
    static std::string Clamped() {
        std::string yaml = screen;
        // The screen text has to keep exactly this wording, since the new setting goes in right
        // behind the brace.
        const std::string_view opening = "ScrollView: {";
        return yaml.insert(yaml.find(opening) + opening.size(), "movement: Clamped, ");
    }
};

}  // namespace

TEST_F(ClampedScrollViewTest, EndsStopDead) {
    Drag({0, 100}, {0, -600});
    EXPECT_EQ(Scrolled(), 0);
    game.MoveTo(game.At(0, 400), 3);
    game.Release();
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        // Checked in each frame, because an overshoot that was corrected later would not show in
        // the final position.
        ASSERT_LE(Scrolled(), 3000);
    }
    EXPECT_EQ(Scrolled(), 3000);
}

TEST_F(ScrollViewTest, NeitherADragNorATouchThatCatchesAGlideIsAClick) {
    int clicks = 0;
    // The list itself is the button, so a touch anywhere on it could count as a click.
    view->GetComponentInChildren<Button>()->onClick.Add({view, [&] { ++clicks; }});

    Fling({0, -300}, {0, 300});
    game.Wait(0.2f);
    const float caughtAt = Scrolled();
    game.Tap(game.At(0, 0));
    game.Wait(0.5f);
    // An exact match: the touch stops the glide before it moves the content any further.
    EXPECT_EQ(Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);

    game.Tap(game.At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheScrollbarAndTheContentFollowEachOther) {
    const auto bar = view->GetComponentInChildren<Scrollbar>();
    std::vector<float> heard;
    view->onValueChanged.Add({view, [&](Vector2 position) { heard.push_back(position.y); }});
    EXPECT_EQ(bar->GetValue(), 1);
    // The view shows 1000 of 4000, so the thumb takes a quarter of the bar's 1000.
    EXPECT_EQ(bar->HandleRect()->Size().y, 250);

    bar->SetValue(0.5f);
    EXPECT_EQ(Scrolled(), 1500);
    // These frames give the bar and the view time to answer each other. An echo would appear as an
    // extra entry in the list checked below.
    game.Step(5);
    view->ContentRect()->SetAnchoredPosition({0, 750});
    game.Step(5);
    EXPECT_EQ(bar->GetValue(), 0.75f);
    EXPECT_THAT(heard, ElementsAre(0.5f, 0.75f));

    // The thumb can travel 1000 - 250 = 750 while the content travels 3000, so each unit of drag
    // scrolls 4: 150 down gives 600.
    DragAndRest({440, 250}, {0, -150});
    EXPECT_NEAR(Scrolled(), 750 + 600, 0.1f);
}

TEST_F(ScrollViewTest, DragsGoToWhicheverViewRunsTheirWay) {
    // Mostly vertical, so the list takes it although it starts on the carousel, which must not
    // move at all.
    DragAndRest({0, carouselY}, {-20, 60});
    EXPECT_NEAR(Scrolled(), 60, 0.01f);
    EXPECT_EQ(Turned(), 0);

    // The list is now 60 further on, and the slider with it. As the slider is not interactable, it
    // leaves the drag to the list.
    DragAndRest({0, sliderY + 60}, {0, 30});
    EXPECT_NEAR(Scrolled(), 90, 0.01f);

    // Mostly sideways, so the carousel takes it. 500 is more than half of a screen of 800, and it
    // settles on the next one.
    DragAndRest({300, carouselY + 50}, {-500, 100});
    EXPECT_NEAR(Scrolled(), 90, 0.01f);
    EXPECT_EQ(Turned(), 800);

    Drag({0, carouselY + 50}, {0, -400});
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FALSE(carousel->IsDragging());
    // The list is being dragged, but the press began on the carousel. Taking that away must end
    // the list's drag as well.
    carousel->GetObject()->SetActive(false);
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    TurnWheel(carouselY, {1, 0});
    EXPECT_EQ(carousel->CurrentScreen(), 1);

    // Two notches make 280, so one is worth 140. The carousel under the pointer lets vertical
    // turns pass to the list.
    TurnWheel(carouselY, {0, -2});
    EXPECT_EQ(Scrolled(), 280);
    EXPECT_EQ(carousel->CurrentScreen(), 1);
    TurnWheel(0, {0, 9});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheCarouselSettlesOnTheNearestScreenAndAFlickTurnsOne) {
    // 350 is less than half of 800, so without speed the row goes back.
    DragAndRest({300, carouselY}, {-350, 0});
    EXPECT_EQ(Turned(), 0);

    // Each flick starts from where the last one ended. 120 is far less than half a screen, so it
    // is the speed that turns it; the third flick finds no screen beyond the last.
    const std::pair<float, int> flicks[] = {{-120, 1}, {-600, 2}, {-120, 2}, {120, 1}};
    for (const auto& [distance, expected] : flicks) {
        Fling({300, carouselY}, {distance, 0});
        game.Wait(1.5f);
        EXPECT_EQ(carousel->CurrentScreen(), expected) << distance;
        EXPECT_EQ(Turned(), 800 * expected) << distance;
    }

    // The screens must take the new width, and the one shown must stay lined up with the viewport.
    view->GetRectTransform()->SetSize(Axis::Horizontal, 600);
    game.Wait(1.5f);
    const Ref<RectTransform> shown = carousel->GetObject()->Find("Row/B")->GetRectTransform();
    EXPECT_NEAR(glm::distance(shown->WorldCorners()[0], carousel->Viewport()->WorldCorners()[0]), 0, 0.01f);
    EXPECT_NEAR(glm::distance(shown->Size(), Vector2(600, 200)), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheCarouselGoesRoundAndCopesWithLosingItsScreens) {
    std::vector<int> heard;
    carousel->onScreenChanged.Add({view, [&](int index) { heard.push_back(index); }});
    // The calls come with no frame between them, so each must count on from the screen last chosen
    // and not from where the row is. From 0 that gives 1, 2, 0, 1, 2.
    for (int turn = 0; turn < 5; ++turn) {
        carousel->NextScreen();
    }
    game.Wait(1.5f);
    EXPECT_EQ(Turned(), 1600);

    // The screen being shown disappears, so the carousel falls back to the new last one and
    // reports 1.
    DestroyNow(carousel->GetObject()->Find("Row/C"));
    game.Step();
    // Hiding B leaves only A, which is reported as 0. Hiding A leaves no screen at all. In both
    // states NextScreen and a fling must change nothing and report nothing.
    for (const char* name : {"Row/B", "Row/A"}) {
        carousel->GetObject()->Find(name)->SetActive(false);
        game.Step();
        carousel->NextScreen();
        Fling({300, carouselY}, {-300, 0});
        game.Wait(1.5f);
        EXPECT_EQ(Turned(), 0) << name;
    }
    EXPECT_THAT(heard, ElementsAre(1, 2, 0, 1, 2, 1, 0));
}

}  // namespace
