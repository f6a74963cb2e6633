/*
 * Checks a slider that is given an amount and a maximum, and turns them into a fill fraction and a
 * label such as 3/4. Bar builds one with the label fields that a test names; the tests then set
 * amounts directly, or let them run over time from a button or from code.
 */
#include "presentation/widgets/AdvancedSlider.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/Button.h"
#include "presentation/CanvasGame.h"

using namespace Engine;

namespace {

class AdvancedSliderTest : public testing::Test {
protected:
    /// A bar from 0 to 1 with a rich label and a plain one, and a button that runs it from 0 to 10 of 10.
    Ref<AdvancedSlider> Bar(const std::string& labels) {
        // The labels are spliced into the field list; an empty string leaves a trailing comma,
        // which YAML allows in a flow mapping. The button's values are start, end, maximum,
        // seconds and easing.
        return game.Show<AdvancedSlider>(R"(
            rect: {size: [400, 40]}
            components:
              - Image
              - AdvancedSlider: {fill: Fill, )" +
                                         labels + R"(}
              - Button: {onClick: {target: ., call: GraduallySetDenormalizedValue, with: [0, 10, 10, 1, Linear]}}
            children:
              - {name: Fill, rect: stretch, components: [Image]}
              - {name: Rich, rect: {}, components: [RichText: "-"]}
              - {name: Plain, rect: {}, components: [Text: "-"]})");
    }

    static std::string Label(Ref<AdvancedSlider> slider, const char* name) {
        return slider->GetObject()->Find(name)->GetComponent<TextGraphic>()->GetText();
    }

    CanvasGame game;
};

}  // namespace

TEST_F(AdvancedSliderTest, ShowsTheRoundedAmountOverTheMaximumAndTakesTheFraction) {
    const struct {
        float current, max;
        const char* text;
        float value;
    } cases[] = {
        {2.5f, 10, "2/10", 0.25f}, {3.5f, 10, "4/10", 0.35f}, {7.49f, 100, "7/100", 0.0749f},
        {1, 2.5f, "1/2.5", 0.4f},  {12, 10, "12/10", 1},      {3, 0, "3/0", 0},
    };
    const auto slider = Bar("denormalizedValueTMP: Rich, denormalizedValueText: Plain");
    // Halves round to the even number, so 2.5 shows 2 and 3.5 shows 4, while the fraction uses the
    // unrounded amount: 3.5 of 10 gives 0.35. The maximum is shown unrounded, 12 of 10 is held to
    // 1, and a maximum of 0 gives 0.
    for (const auto& [current, max, text, value] : cases) {
        slider->SetDenormalizedValue(current, max);
        EXPECT_EQ(Label(slider, "Rich"), text) << current << " of " << max;
        EXPECT_FLOAT_EQ(slider->GetValue(), value) << current << " of " << max;
    }
    EXPECT_EQ(Label(slider, "Plain"), "-") << "the rich label, when set, is the only one written";
}

TEST_F(AdvancedSliderTest, WritesThePlainLabelWithoutARichOneAndOnlyMovesWithNeither) {
    const auto plain = Bar("denormalizedValueText: Plain");
    plain->SetDenormalizedValue(3, 4);
    EXPECT_EQ(Label(plain, "Plain"), "3/4");
    EXPECT_EQ(plain->GetValue(), 0.75f);

    const auto bare = Bar("");
    bare->SetDenormalizedValue(1, 4);
    EXPECT_EQ(Label(bare, "Rich"), "-");
    EXPECT_EQ(Label(bare, "Plain"), "-");
    EXPECT_EQ(bare->GetValue(), 0.25f);
    EXPECT_EQ(bare->FillRect()->AnchorMax().x, 0.25f);
}

TEST_F(AdvancedSliderTest, RunsTheAmountOverTimeAndLeavesAnEarlierRunGoing) {
    const auto slider = Bar("denormalizedValueTMP: Rich");
    slider->GetComponent<Button>()->onClick.Invoke();
    game.Wait(0.5f);
    EXPECT_NEAR(slider->GetValue(), 0.5f, 0.02f);
    EXPECT_EQ(Label(slider, "Rich"), "5/10");

    // A quicker run from code: while both go, the later one writes last in each frame.
    slider->GraduallySetDenormalizedValue(0, 2, 10, 0.25f, Ease::Linear);
    game.Wait(0.2f);
    // The first run has reached 0.7 by now, but the second, 0.2 of its 0.25 seconds in, writes
    // 0.16 after it. A tenth of a second later the second is over and the first shows again.
    EXPECT_LT(slider->GetValue(), 0.2f);
    game.Wait(0.1f);
    EXPECT_NEAR(slider->GetValue(), 0.8f, 0.02f) << "the first run goes on after the second has ended";
    game.Wait(0.3f);
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(Label(slider, "Rich"), "10/10");
}
