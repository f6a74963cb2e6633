/*
 * Drives a Button, a Toggle and Sliders with a simulated pointer and checks both what they show
 * and what they report. Each test builds its control from YAML on a TestCanvas, where At gives
 * positions relative to the centre of the screen. Listeners count clicks or collect values, so a
 * report too many fails a test just as a missing one does. Pointer input and calls from code are
 * mixed on purpose, since both have to leave the control in the same state.
 */
#include <gmock/gmock.h>

#include "engine/routines/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/TestCanvas.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        button->onClick.Add({button, [this] { ++clicks; }});
    }

    // Any place other than the resting height of 12 counts, so a face stuck halfway is noticed
    // too.
    bool IsSunk() const { return face->GetRectTransform()->AnchoredPosition() != Vector2(0, 12); }

    // Declared first because the members below are initialised from it, in order of declaration.
    TestCanvas game;
    const Ref<Button> button = game.Show<Button>(R"(
        rect: stretch
        components: [CanvasGroup]
        children:
          - name: Play
            components: [Image, Button: {content: Face, pressedColor: [1, 0, 0, 1], disabledColor: [0, 0, 1, 1]}]
            children:
              - {name: Face, rect: {position: [0, 12]}, components: [Image]})");
    const Ref<Graphic> face = button->GetObject()->Find("Face")->GetComponent<Graphic>();
    const Ref<CanvasGroup> group = button->GetComponentInParent<CanvasGroup>();
    int clicks = 0;
};

TEST_F(ButtonTest, SinksUnderThePointerAndClicksOnlyWhenReleasedThere) {
    game.Press(game.At(0, 0));
    // The face drops by 8, from 12 to 4, and takes the pressed colour in the same frame.
    EXPECT_EQ(face->GetRectTransform()->AnchoredPosition(), Vector2(0, 4));
    EXPECT_EQ(face->Tint(), (Color{1, 0, 0, 1}));
    // 300 to the side is off the button, which rises although the pointer is still down. Coming
    // back sinks it again.
    game.MoveTo(game.At(300, 0));
    EXPECT_FALSE(IsSunk());
    game.Release();
    EXPECT_EQ(clicks, 0);

    game.Press(game.At(0, 0));
    game.MoveTo(game.At(300, 0));
    game.MoveTo(game.At(20, 0));
    EXPECT_TRUE(IsSunk());
    game.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsSunk());

    // The position returns at once, but the tint fades back and needs time.
    game.Wait(0.2f);
    EXPECT_EQ(face->Tint(), Color::White());
}

TEST_F(ButtonTest, WhateverSwitchesItOffEndsThePressAndLeavesNoTrace) {
    // The first two cases leave the button visible but unusable, so it shows the disabled colour.
    // In the other two the component itself is off and the graphic gets its plain white back.
    const struct {
        const char* name;
        std::function<void(bool)> allow;
        Color tint;
    } cases[] = {
        {"own switch", [&](bool on) { button->SetInteractable(on); }, {0, 0, 1, 1}},
        {"group", [&](bool on) { group->SetInteractable(on); }, {0, 0, 1, 1}},
        {"disabled", [&](bool on) { button->SetEnabled(on); }, Color::White()},
        {"inactive", [&](bool on) { group->GetObject()->SetActive(on); }, Color::White()},
    };
    // With game time stopped, the tints can only settle within the waits below if their fades run
    // on real time.
    Time::SetScale(0);
    for (const auto& [name, allow, tint] : cases) {
        SCOPED_TRACE(name);
        clicks = 0;
        game.Press(game.At(0, 0));
        allow(false);
        game.Wait(0.2f);
        EXPECT_FALSE(IsSunk());
        EXPECT_EQ(face->Tint(), tint);
        game.Release();

        // This press lands while the button is off. Switching it on before the release must not
        // turn it into a click.
        game.Press(game.At(0, 0));
        allow(true);
        game.Release();
        game.Wait(0.2f);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(face->Tint(), Color::White());

        // A full tap afterwards shows that no half-finished press was left behind.
        game.Tap(game.At(0, 0));
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonTest, MayDestroyItselfInItsClick) {
    // The whole canvas goes while the click is being reported. The wait gives a tint fade time to
    // run on without its target, and the second tap must find nothing.
    button->onClick.Add({button, [this] { DestroyNow(group->GetObject()); }});
    game.Tap(game.At(0, 0));
    game.Wait(0.2f);
    game.Tap(game.At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST(Toggle, ReportsEachChangeFromThePlayerOrFromCode) {
    TestCanvas game;
    const auto toggle = game.Show<Toggle>(R"(
        rect: {size: 100}
        components: [Image, Toggle: {checkmark: Tick}]
        children: [name: Tick])");
    const Ref<SceneObject> tick = toggle->GetObject()->Find("Tick");
    std::vector<bool> heard;
    toggle->onValueChanged.Add({toggle, [&](bool isOn) { heard.push_back(isOn); }});
    EXPECT_FALSE(tick->IsActive());

    game.Tap(game.At(0, 0));
    EXPECT_TRUE(tick->IsActive());
    // The tap has already switched it on, so this changes nothing and is not reported. Only true
    // and then false are heard.
    toggle->SetOn(true);
    toggle->SetOn(false);
    toggle->SetInteractable(false);
    game.Tap(game.At(0, 0));
    EXPECT_THAT(heard, ElementsAre(true, false));
}

Ref<Slider> ShowSlider(TestCanvas& game, std::string_view direction) {
    return game.Show<Slider>(fmt::format(R"(
        rect: {{size: 400}}
        components: [Image, Slider: {{direction: {}, minValue: 10, maxValue: 50, fill: Fill, handle: Knob}}]
        children:
          - {{name: Fill, rect: stretch}}
          - {{name: Knob, rect: {{size: 80}}}})",
                                         direction));
}

// The track is 400 long, so a press at x = 100 is 300 from its left end: 0.75 of the way, or 10 +
// 0.75 * 40 = 40. From the right it is 0.25, giving 20. Vertically, y = -150 is 50 above the
// bottom, which gives 0.125 and 15, or 45 from the top. The fill's anchors cover the same share of
// the track, from the end where the values begin.
TEST(Slider, JumpsToAPressInEachDirection) {
    const struct {
        const char* direction;
        float value;
        Vector2 fillMin, fillMax;
    } cases[] = {
        {"LeftToRight", 40, {0, 0}, {0.75f, 1}},
        {"RightToLeft", 20, {0.75f, 0}, {1, 1}},
        {"BottomToTop", 15, {0, 0}, {1, 0.125f}},
        {"TopToBottom", 45, {0, 0.125f}, {1, 1}},
    };
    for (const auto& [direction, value, fillMin, fillMax] : cases) {
        // A new canvas for each direction keeps the previous slider from taking the tap.
        TestCanvas game;
        const Ref<Slider> slider = ShowSlider(game, direction);
        game.Tap(game.At(100, -150));
        EXPECT_EQ(slider->GetValue(), value) << direction;
        EXPECT_EQ(slider->FillRect()->AnchorMin(), fillMin) << direction;
        EXPECT_EQ(slider->FillRect()->AnchorMax(), fillMax) << direction;
    }
}

TEST(Slider, AHandleTakenByItsEdgeFollowsWithoutJumpingAndStaysInRange) {
    TestCanvas game;
    const Ref<Slider> slider = ShowSlider(game, "LeftToRight");
    slider->SetValue(30);
    std::vector<float> heard;
    // Added after the value is set to 30, so that change is not in the list. Rounding hides float
    // error from the pointer positions.
    slider->onValueChanged.Add({slider, [&](float value) { heard.push_back(std::round(value)); }});

    // The knob is 80 wide and centred at 0, so 30 is near its edge. Moving by 10 of 400 adds one
    // unit: the value goes to 31, and does not jump to 33 as a press on the bare track would make
    // it.
    game.Press(game.At(30, 0));
    game.MoveTo(game.At(40, 0));
    game.MoveTo(game.At(500, 500));
    // The value is already at its maximum, so moving further out reports nothing.
    game.MoveTo(game.At(520, 500));
    game.Release();
    EXPECT_EQ(slider->HandleRect()->LocalPosition().x, 200);

    // NaN ends up as the minimum, 10. Narrowing the range to 20..20 then moves the value to 20,
    // and the fill must come out empty although the range has no length to divide by.
    slider->SetValue(std::nanf(""));
    slider->SetRange(20, 20);
    EXPECT_THAT(heard, ElementsAre(31, 50, 10, 20));
    EXPECT_EQ(slider->FillRect()->Size().x, 0);
}

}  // namespace
