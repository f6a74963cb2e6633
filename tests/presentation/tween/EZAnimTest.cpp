/*
 * Checks the tweens: which values they give on which frame, when they complete, and what they
 * write to their targets. Most tests make a float tween with Float, whose listener records each
 * value in samples, and pass Completion to a play, which records the frame it is called on. Both
 * read the one frame counter that StepFrames advances, and Restart clears counter and records
 * together between runs in the same test. The tests of other kinds spawn whole objects and read
 * the result from the targets themselves.
 */
#include "presentation/tween/EZAnim.h"

#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/PresentationGame.h"
#include "presentation/tween/EZAnimColor.h"
#include "presentation/tween/EZAnimEngineEvent.h"
#include "presentation/tween/EZAnimTextCount.h"

using namespace Engine;
using namespace VantorGames;

namespace {

// The keys are pairs of time and value, so halfway through the run the tween stands at twice the
// way from start to end, and then comes back to the end itself.
constexpr std::string_view overshoot = "animationCurve: [[0, 0], [0.5, 2], [1, 1]]";

/// Plays tweens frame by frame, and writes down each value that a float tween gives, with the frame that
/// gave it: frame 0 is the call itself.
class EZAnimTest : public testing::Test, public Record {
protected:
    struct Sample {
        int frame;
        float value;
    };

    Ref<EZAnimFloat> Float(std::string_view fields) {
        const auto anim = game.Spawn<EZAnimFloat>(fmt::format("components: [EZAnimFloat: {{{}}}]", fields));
        // Added once the tween has been spawned, so the value it applies on waking is not among
        // the samples. The fixture derives from Record so that it can be named here as the
        // listener's owner.
        anim->EngineAnimationCallBack().Add(
            {this, [this](float value) { samples.push_back({frame, value}); }});
        return anim;
    }

    EZAnimBase::CompleteCallback Completion() {
        // Reads the counter when it is called, not when it is made, so 0 means that the run
        // completed inside the call to play.
        return [this] { completions.push_back(frame); };
    }

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            game.Step();
        }
    }

    // Clears the records alone: a tween that is still running goes on, and its later values land
    // in the new record.
    void Restart() {
        frame = 0;
        samples.clear();
        completions.clear();
    }

    PresentationGame game;
    int frame = 0;
    std::vector<Sample> samples;
    std::vector<int> completions;  ///< The frames they came in.
};

}  // namespace

// At 60 frames a second the run lasts 120 frames. With the sample from the call and the extra one
// at the end, that makes 122 samples, indices 0 to 121. At frame 30 a quarter has passed, so the
// value is 12.5 forwards and 17.5 backwards.
TEST_F(EZAnimTest, ARunSamplesEveryFrameAndEndsOnTheEndOfTheCurveInTheFrameThatReachesItsDuration) {
    for (const bool isInverse : {false, true}) {
        const auto anim = Float("duration: 2, from: 10, to: 20");
        Restart();
        if (isInverse) {
            anim->InversePlay(Completion());
        } else {
            anim->Play(Completion());
        }
        ASSERT_EQ(samples.size(), 1) << isInverse;
        EXPECT_EQ(samples[0].value, isInverse ? 20 : 10) << "the start comes in the call";

        StepFrames(130);
        ASSERT_EQ(completions.size(), 1) << isInverse;
        const int end = completions[0];
        // Summed frame times may fall a hair short of 2 seconds, so the end may come one frame
        // off; the checks below go by the frame it really came on.
        EXPECT_NEAR(end, 120, 1) << isInverse;
        // The frame that reaches the duration gives two samples: the one at its time, and the end itself.
        ASSERT_EQ(samples.size(), end + 2) << isInverse;
        EXPECT_EQ(samples[end].frame, end);
        EXPECT_EQ(samples[end + 1].frame, end);
        EXPECT_EQ(samples[end + 1].value, isInverse ? 10 : 20) << isInverse;
        for (int i = 1; i <= end; ++i) {
            // Capped at 1 in case the run ends on frame 121.
            const float passed = std::min(samples[i].frame / 120.0f, 1.0f);
            EXPECT_NEAR(samples[i].value, isInverse ? 20 - 10 * passed : 10 + 10 * passed, 1e-3f) << i;
        }
    }
}

TEST_F(EZAnimTest, ARunOfNoLengthStartsEndsAndCompletesInsideTheCall) {
    for (const char* duration : {"0", "-1"}) {
        const auto anim = Float(fmt::format("duration: {}, from: 10, to: 20", duration));
        Restart();
        anim->Play(Completion());
        EXPECT_EQ(completions, std::vector<int>{0}) << duration;
        ASSERT_EQ(samples.size(), 2) << duration;
        EXPECT_EQ(samples[0].value, 10) << duration;
        EXPECT_EQ(samples[1].value, 20) << duration;

        // Nothing may be left running after the call, so further frames add no samples.
        StepFrames(3);
        EXPECT_EQ(samples.size(), 2) << duration;
    }
}

// After 30 of 60 frames the curve stands at 2, so the moves from 0 to 10 are at 20. The count
// would be at 20 too, but it holds at 10.
TEST_F(EZAnimTest, EachKindWritesItsTargetAndOnlyTheCountStopsAtTheEndOfAnOvershoot) {
    const auto kinds = game.Spawn(fmt::format(R"(
        children:
          - name: Ball
          - name: Mover
            components:
              - EZAnimVector3:
                  {{duration: 1, {0}, to: [10, 0, 0],
                   engineAnimationCallBack: [{{target: Ball, call: SetLocalPosition}}]}}
          - name: Hud
            rect: stretch
            components: [Canvas]
            children:
              - name: Swatch
                rect: {{size: [10, 10]}}
                components:
                  - Image
                  - EZAnimColor: {{graphic: ., duration: 1, {0}, from: "#000000", to: "#808080"}}
                  - EZAnimVector2:
                      {{duration: 1, {0}, to: [0, 10],
                       engineAnimationCallBack: [{{target: Swatch, call: SetAnchoredPosition}}]}}
              - name: Count
                rect: {{size: [300, 60]}}
                components: [Text: "", EZAnimTextCount: {{text: ., duration: 1, {0}, to: 10}}])",
                                              overshoot));
    const auto ball = kinds->Find("Ball")->GetTransform();
    const auto swatch = kinds->GetComponentInChildren<Image>();
    const auto count = kinds->GetComponentInChildren<Text>();
    // The text is declared empty, so the 0 can only have been written by the tween.
    EXPECT_EQ(count->GetText(), "0") << "each applies its start when it wakes";
    EXPECT_EQ(swatch->GetColor(), Color::FromHex("#000000"));

    // Asking for the base type finds all four tweens, whatever kind of value they give.
    for (const Ref<EZAnimBase>& anim : kinds->GetComponentsInChildren<EZAnimBase>()) {
        anim->Play();
    }
    StepFrames(30);
    EXPECT_NEAR(ball->LocalPosition().x, 20, 0.1f);
    EXPECT_NEAR(swatch->GetRectTransform()->AnchoredPosition().y, 20, 0.1f);
    // The hexadecimal 80 is 128 of 255, about 0.502, so twice that is 1.004, within the tolerance
    // of 1.
    EXPECT_NEAR(swatch->GetColor().r, 1, 0.01f) << "twice the way to 0.5";
    EXPECT_NEAR(swatch->GetColor().a, 1, 1e-5f) << "alpha went from 1 to 1";
    EXPECT_EQ(count->GetText(), "10");

    // One frame more than the remaining half, so that the run is over even if its end slips to
    // frame 61.
    StepFrames(31);
    EXPECT_EQ(ball->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(swatch->GetColor(), Color::FromHex("#808080"));
    EXPECT_EQ(count->GetText(), "10");
}

TEST_F(EZAnimTest, WakingAppliesTheChosenEndAndBothEndsPassOverTheCurve) {
    const struct {
        const char* defaultIsStart;
        float onWake;
    } cases[] = {{"true", 0.2f}, {"false", 0.8f}};
    for (const auto& [defaultIsStart, onWake] : cases) {
        // The callback is part of the scene text here because a listener added after spawning, as
        // Float does it, would miss the value applied on waking.
        const auto fader = game.Spawn<CanvasGroup>(fmt::format(R"(
            rect: stretch
            components:
              - CanvasGroup
              - EZAnimFloat:
                  {{defaultIsStart: {}, {}, from: 0.2, to: 0.8,
                   engineAnimationCallBack: [{{target: ., call: SetAlpha}}]}})",
                                                               defaultIsStart, overshoot));
        EXPECT_FLOAT_EQ(fader->Alpha(), onWake) << defaultIsStart;

        const auto anim = fader->GetComponent<EZAnimFloat>();
        anim->SetToEnd();
        EXPECT_FLOAT_EQ(fader->Alpha(), 0.8f) << defaultIsStart;
        anim->SetToStart();
        EXPECT_FLOAT_EQ(fader->Alpha(), 0.2f) << defaultIsStart;
    }
}

TEST_F(EZAnimTest, APlayDuringARunStartsAgainFromTheStartAndDropsTheEarlierCompletion) {
    const auto anim = Float("duration: 1, from: 10, to: 20");
    // The first run's completion would add -1, which no frame counter gives, so it could not be
    // mistaken for the second run's.
    anim->Play([this] { completions.push_back(-1); });
    StepFrames(30);
    EXPECT_NEAR(samples.back().value, 15, 0.01f);

    anim->Play(Completion());
    EXPECT_EQ(samples.back().value, 10);
    StepFrames(90);
    ASSERT_EQ(completions.size(), 1);
    // The second play comes on frame 30 and takes its full second, 60 frames, from there.
    EXPECT_NEAR(completions[0], 90, 1);
    EXPECT_EQ(samples.back().value, 20);
}

TEST_F(EZAnimTest, APlayFromInsideASampleReplacesTheSamplingRunThere) {
    // What takes the value starts the tween over once it reaches the end.
    const auto anim = Float("duration: 0.5, from: 10, to: 20");
    bool hasRestarted = false;
    const auto restartAtTheEnd = [&](float value) {
        // The flag lets this happen once; without it the second run would start a third at its own
        // end.
        if (value >= 20 && !std::exchange(hasRestarted, true)) {
            anim->Play(Completion());
        }
    };
    anim->EngineAnimationCallBack().Add({anim, restartAtTheEnd});
    // The play called from the listener takes over while this run is still handing out a value.
    // When control returns, this run must neither give its closing sample nor complete.
    anim->Play([this] { completions.push_back(-1); });
    StepFrames(35);
    EXPECT_TRUE(completions.empty()) << "the replaced run never completes";

    const auto end = std::ranges::find_if(samples, [](const Sample& sample) { return sample.value >= 20; });
    ASSERT_NE(end, samples.end());
    const int restart = end->frame;
    std::vector<float> after;
    // Collects what was recorded after the first 20 but within the same frame. A second 20 here
    // would be the old run's closing sample coming after the new run's start.
    for (auto sample = end + 1; sample != samples.end() && sample->frame == restart; ++sample) {
        after.push_back(sample->value);
    }
    EXPECT_EQ(after, std::vector<float>{10}) << "the new run's start is the last value of that frame";

    // The new run began around frame 30, so it ends around frame 60, inside the 65 frames stepped
    // by now.
    StepFrames(30);
    ASSERT_EQ(completions.size(), 1);
    EXPECT_NEAR(completions[0], restart + 30, 1);
}

TEST_F(EZAnimTest, OnAnInactiveObjectAPlayDoesNothingAtAll) {
    const auto anim = Float("duration: 0.5, from: 10, to: 20");
    anim->GetObject()->SetActive(false);
    anim->Play(Completion());
    anim->InversePlay(Completion());

    // Activating the object again shows that the plays were dropped and not kept for later.
    anim->GetObject()->SetActive(true);
    StepFrames(60);
    EXPECT_TRUE(samples.empty());
    EXPECT_TRUE(completions.empty());
}

// After 30 of 60 frames the count from 0 to 500 stands at 250. A format without the placeholder is
// written as it is.
TEST_F(EZAnimTest, TheCountWritesTheFormatWithEveryPlaceholderFilled) {
    const struct {
        const char* format;
        const char* halfway;
        const char* end;
    } cases[] = {
        {"\"{value}\"", "250", "500"},
        {"\"{value} of {value}\"", "250 of 250", "500 of 500"},
        {"Coins", "Coins", "Coins"},
    };
    for (const auto& [format, halfway, end] : cases) {
        // The format is passed to fmt as an argument, so its {value} is inserted untouched. The
        // quotes in the first two cases keep the scene text from reading those braces as a map.
        const auto count = game.Spawn<Text>(fmt::format(R"(
            rect: {{size: [300, 60]}}
            components: [Text: "", EZAnimTextCount: {{text: ., duration: 1, to: 500, format: {}}}])",
                                                        format));
        count->GetComponent<EZAnimTextCount>()->Play();
        StepFrames(30);
        EXPECT_EQ(count->GetText(), halfway) << format;
        StepFrames(31);
        EXPECT_EQ(count->GetText(), end) << format;
    }
}

// The color tween has no graphic, the count no text and the float no callback, yet each must still
// complete, and all three in the same frame.
TEST_F(EZAnimTest, WithoutATargetOnlyTheTimeRuns) {
    const auto anims = game.Spawn(R"(
        rect: stretch
        components:
          - EZAnimColor: {duration: 0.5}
          - EZAnimTextCount: {duration: 0.5}
          - EZAnimFloat: {duration: 0.5})");
    for (const Ref<EZAnimBase>& anim : anims->GetComponents<EZAnimBase>()) {
        anim->Play(Completion());
    }
    StepFrames(40);
    ASSERT_EQ(completions.size(), 3);
    EXPECT_NEAR(completions[0], 30, 1);
    EXPECT_EQ(completions, std::vector<int>(3, completions[0]));
}

TEST_F(EZAnimTest, RealTimeRunsOnWhileTheGameIsSlowed) {
    const auto scaled = Float("duration: 1, to: 1");
    const auto real = Float("duration: 1, to: 1, isIgnoreTimeScale: true");
    Time::SetScale(0.5f);
    // Stepped directly, which leaves the counter at 0 for the two plays.
    game.Step();

    real->Play(Completion());
    scaled->Play(Completion());
    // 90 frames lie between the two ends: a second of real time is 60 frames, and at half speed a
    // second of game time takes 120.
    StepFrames(90);
    ASSERT_EQ(completions.size(), 1) << "only the one on real time";
    EXPECT_NEAR(completions[0], 60, 1);
    StepFrames(40);
    ASSERT_EQ(completions.size(), 2);
    EXPECT_NEAR(completions[1], 120, 1);
}
