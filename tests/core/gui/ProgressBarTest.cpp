/*
 * Drives progress bars inside a TestGame and compares the fill, colour or text they show with
 * values worked out by hand. The bars are spawned from YAML and bound by asset name to the
 * fixture's two progresses, so a test changes a progress and then reads the Image or Text. An
 * animated change needs frames to pass before it is read, while one without a duration, or on a
 * hidden object, shows at once. The last two tests place bars under a compound, which hands its
 * own progress on to them.
 */
#include "core/gui/ProgressBar.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/gui/CompoundProgressBar.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace Quenloft::GUI;

namespace {

/// A whole and a real progress, both from 0 to 10.
class ProgressBarTest : public testing::Test {
protected:
    // The colour runs from black to red along with the fill, so the red channel must equal the
    // fill amount at any moment.
    Ref<Image> ImageBar(const std::string& config) {
        return game.Spawn<Image>(R"(
            rect: {}
            components:
              - Image: {fill: FromLeft}
              - ImageProgressBar: {progressImage: ., color: ["#000000", "#FF0000"], rangeValueType: Float,
                  rangeFloatProgressSO: real, config: {showByDefault: true, )" +
                                 config + "}}");
    }

    // Both progresses are bound at once and rangeValueType in the fields picks the one to show.
    // Prefix and postfix are likewise set for all cases but appear only where the format names
    // them.
    Ref<Text> TextBar(const std::string& fields) {
        return game.Spawn<Text>(R"(
            rect: {}
            components:
              - Text
              - TextProgressBar: {textAdapter: ., rangeIntProgressSO: whole, rangeFloatProgressSO: real,
                  prefix: "Got ", postfix: "!", )" +
                                fields + "}");
    }

    // Has to stay ahead of the two progresses: members are initialised in order of declaration,
    // and both are authored through the game.
    TestGame game{&Core::RegisterTypes};
    std::shared_ptr<RangeProgress<int>> whole =
        game.Author<RangeIntProgressSO>(
                "whole", "RangeIntProgressSO: {rangeVariable: {RangeIntVariable: {rangeValue: [0, 10]}}}")
            ->GetRangeProgress();
    std::shared_ptr<RangeProgress<float>> real =
        game.Author<RangeFloatProgressSO>(
                "real", "RangeFloatProgressSO: {rangeVariable: {RangeFloatVariable: {rangeValue: [0, 10]}}}")
            ->GetRangeProgress();
};

}  // namespace

// Six frames are a tenth of a second, and 8 is 0.8 of the range. With a duration of 1 the fill is
// 0.8 * 0.1 = 0.08, inverted 1 - 0.08 = 0.92. The modified duration is 0.8 seconds, so an eighth
// of the way to 0.8 gives 0.1. Its inverse is 1 - 0.8 = 0.2 seconds, so the bar is half way, at
// 0.4.
TEST_F(ProgressBarTest, TheConfigDecidesWhereAnImageFillsToAndHowFast) {
    const struct {
        const char* config;
        float fillAfterATenth;
    } cases[] = {
        {"animationDuration: 0", 0.8f},
        {"animationDuration: 1", 0.08f},
        {"animationDuration: 1, inverseValue: true", 0.92f},
        {"animationDuration: 1, modifiedAnimationDuration: true", 0.1f},
        {"animationDuration: 1, modifiedAnimationDuration: true, inverseAnimationDuration: true", 0.4f},
    };
    for (const auto& [config, fill] : cases) {
        // Goes back to 0 before the next bar binds, so that the bar starts from 0 and the
        // following 8 is a change again.
        real->SetValue(0);
        const auto image = ImageBar(config);
        real->SetValue(8);
        game.Step(6);
        EXPECT_NEAR(image->FillAmount(), fill, 1e-4f) << config;
        EXPECT_NEAR(image->GetColor().r, fill, 1e-4f) << config;
    }
}

TEST_F(ProgressBarTest, AChangeTakesOverFromTheRunningAnimation) {
    const auto image = ImageBar("animationDuration: 1, modifiedAnimationDuration: true");
    real->SetValue(10);
    // After 48 frames, 0.8 of a second, the bar stands at 8. The next duration follows the target
    // and not the distance: 5 of 10 gives half a second. Fifteen frames are half of that, and half
    // way from 8 to 5 is 6.5.
    game.Step(48);
    real->SetValue(5);
    game.Step(15);
    EXPECT_NEAR(image->FillAmount(), 0.65f, 1e-4f);

    // A change to the minimum takes no time.
    real->SetValue(0);
    game.Wait(1);
    EXPECT_EQ(image->FillAmount(), 0);
}

// The fields leave out showByDefault, so the object stays inactive. The first case asks for a
// second of animation and still expects 3 with no frame in between. The inverted one shows 10 - 3
// = 7, and None shows neither progress although both are bound.
TEST_F(ProgressBarTest, ATextIsMadeOfTheChosenPiecesEvenWhileHidden) {
    const struct {
        const char *fields, *expected;
    } cases[] = {
        {"rangeValueType: Int, config: {animationDuration: 1}", "3"},
        {"rangeValueType: Int, format: [Prefix, Value, MaxValue]", "Got 3/10"},
        {"rangeValueType: Int, format: [Value, Postfix], config: {inverseValue: true}", "7!"},
        {"rangeValueType: Float, format: [Value, MaxValue]", "3.50/10.00"},
        {"rangeValueType: None", ""},
    };
    for (const auto& [fields, expected] : cases) {
        whole->SetValue(0);
        real->SetValue(0);
        const auto label = TextBar(fields);
        whole->SetValue(3);
        real->SetValue(3.5f);
        EXPECT_EQ(label->GetText(), expected) << fields;
        EXPECT_FALSE(label->GetObject()->IsActive()) << fields;
    }
}

TEST_F(ProgressBarTest, AWholeNumberIsCutAsItCounts) {
    const auto label = TextBar("rangeValueType: Int, config: {showByDefault: true, animationDuration: 0.7}");
    whole->SetValue(3);
    std::string shown;
    for (int i = 0; i < 8; ++i) {
        game.Step(1, 0.1f);
        shown += label->GetText();
    }
    // The value passes 0.43, 0.86, 1.29, 1.71, 2.14 and 2.57, which cut gives 001122, where
    // rounding would give 011223. The seventh frame falls right on 0.7 seconds, where float error
    // may leave 2 or 3, so it is left open.
    EXPECT_TRUE(shown.starts_with("001122") && shown.ends_with("3")) << shown;

    // The label's bar is the one subscriber of this progress, so its destruction must leave the
    // event empty.
    DestroyNow(label->GetObject());
    EXPECT_TRUE(whole->onValueChanged.IsEmpty());
}

TEST_F(ProgressBarTest, AnAnimationCutShortLeavesNoStaleValue) {
    const auto label = TextBar("rangeValueType: Int, config: {showByDefault: true, animationDuration: 1}");
    const auto bar = label->GetComponent<ProgressBar>();
    const auto hideAndShow = [&] {
        bar->GetObject()->SetActive(false);
        bar->GetObject()->SetActive(true);
    };

    whole->SetValue(8);
    game.Wait(0.3f);
    // Hiding stops the count at about 2.4 of 8. The bar must then show the final value, not the
    // one it was stopped at.
    hideAndShow();
    EXPECT_EQ(label->GetText(), "8");

    whole->SetValue(2);
    game.Wait(1.1f);
    // A target left over from the finished animation would bring back 2 on the next activation.
    bar->SetValueImmediately(5);
    hideAndShow();
    EXPECT_EQ(label->GetText(), "5") << "a finished animation has no more say";

    whole->SetValue(9);
    game.Wait(0.3f);
    // Binds the bar to the other progress in the middle of a count to 9. The second that follows
    // would give the old animation time to overwrite the new value.
    bar->Init(real);
    game.Wait(1);
    EXPECT_EQ(label->GetText(), "0.00");
}

TEST_F(ProgressBarTest, AnInvertedBarInACompoundIsInvertedFromTheStart) {
    const auto label = game.Spawn<Text>(R"(
        rect: {}
        components:
          - CompoundProgressBar: {progressBars: [Left], rangeValueType: Int, rangeIntProgressSO: whole,
              config: {showByDefault: true}}
        children:
          - name: Left
            components: [Text, TextProgressBar: {textAdapter: ., config: {showByDefault: true, inverseValue: true}}])");
    // The child names no progress of its own. It gets the compound's, which stands at 0, so
    // inverted it must read 10 - 0 = 10 without any change or frame.
    EXPECT_EQ(label->GetText(), "10");
}

TEST_F(ProgressBarTest, ACompoundBarBindsAndDrivesItsBars) {
    whole->SetValue(2);
    const auto compound = game.Spawn<CompoundProgressBar>(R"(
        rect: {}
        components:
          - CompoundProgressBar: {progressBars: [Fill, Label], rangeValueType: Int, rangeIntProgressSO: whole,
              config: {showByDefault: true}}
        children:
          - name: Fill
            components: [Image, SlicedFilledProgressBar: {progressImage: ., config: {showByDefault: true}}]
          - name: Label
            components: [Text, TextProgressBar: {textAdapter: ., config: {showByDefault: true}}])");
    const auto expectShown = [&](int value) {
        EXPECT_FLOAT_EQ(compound->GetComponentInChildren<Image>()->FillAmount(), value / 10.0f);
        EXPECT_EQ(compound->GetComponentInChildren<Text>()->GetText(), std::to_string(value));
    };
    expectShown(2);
    whole->SetValue(6);
    expectShown(6);

    // Runs from 0 to 9 in 0.2 seconds. The start value has to show before the first frame.
    compound->SetValue(0, 9, 0.2f);
    expectShown(0);
    game.Wait(0.3f);
    expectShown(9);
}
