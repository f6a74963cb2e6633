/*
 * Checks the order and timing in which a sequence drives its member animations, using probes that
 * play nothing and just report each request. Sequence spawns a sequence over three probes and
 * connects them to a shared log, and each entry carries the frame counter's value at that moment.
 * StepFrames advances the counter and the game together and hands over the log, emptying it, so
 * each expectation covers just the frames since the one before.
 */
#include "presentation/tween/EZAnimSequence.h"

#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

/// Tells what the sequence asks of it.
class Probe : public EZAnimBase {
public:
    void SetToStart() override { tell(Name() + " start"); }
    void SetToEnd() override { tell(Name() + " end"); }
    // The callback is noted but not called, so a sequence that waited for its members would never
    // report done.
    void Play(CompleteCallback onComplete) override {
        tell(Name() + (onComplete ? " plays, waited for" : " plays"));
    }
    void InversePlay(CompleteCallback onComplete) override {
        tell(Name() + (onComplete ? " plays back, waited for" : " plays back"));
    }

    // Has to be set before the first request, since calling an empty std::function throws.
    // Sequence sets it once the objects are spawned, so the sequence must ask nothing of its
    // members while waking.
    std::function<void(std::string)> tell;
};

/// A sequence over probes A, B and C, stepped frame by frame: each thing heard is written with its frame,
/// frame 0 being the call.
class EZAnimSequenceTest : public testing::Test {
protected:
    Ref<EZAnimSequence> Sequence(std::string_view fields) {
        const auto root = game.Spawn(fmt::format(R"(
            components: [EZAnimSequence: {{{}}}]
            children:
              - {{name: A, components: [Probe]}}
              - {{name: B, components: [Probe]}}
              - {{name: C, components: [Probe]}})",
                                                 fields));
        for (const Ref<Probe>& probe : root->GetComponentsInChildren<Probe>()) {
            probe->tell = [this](std::string what) { heard.push_back(fmt::format("{}: {}", frame, what)); };
        }
        return root->GetComponent<EZAnimSequence>();
    }

    EZAnimBase::CompleteCallback Completion() {
        return [this] { heard.push_back(fmt::format("{}: done", frame)); };
    }

    std::vector<std::string> StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so what happens in the first step after a call is written
            // as frame 1.
            ++frame;
            game.Step();
        }
        return std::exchange(heard, {});
    }

    // The probe is registered with the game's types so that scene text can name it as a component.
    PresentationGame game{[](TypeRegistry& types) { types.Add<Probe>(); }};
    int frame = 0;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

}  // namespace

// The first group starts on frame 1, and 0.5 seconds, or 30 frames, put the second on frame 31.
// Played backwards the same wait lies between the same two groups. Completion comes in the frame
// that starts the last group, without waiting for its members.
TEST_F(EZAnimSequenceTest, GroupsStartTheirWaitApartForwardsAndBackwards) {
    const auto sequence = Sequence("animInfos: [{anims: [A, C], waitForSeconds: 0.5}, {anims: [B]}]");
    sequence->Play(Completion());
    EXPECT_EQ(StepFrames(1), (Heard{"1: A plays", "1: C plays"}));
    EXPECT_EQ(StepFrames(29), Heard{});
    EXPECT_EQ(StepFrames(1), (Heard{"31: B plays", "31: done"}));

    frame = 0;
    sequence->InversePlay(Completion());
    EXPECT_EQ(StepFrames(1), (Heard{"1: B plays back"}));
    EXPECT_EQ(StepFrames(29), Heard{});
    EXPECT_EQ(StepFrames(1), (Heard{"31: A plays back", "31: C plays back", "31: done"}));
}

TEST_F(EZAnimSequenceTest, ThePlayThatComesLastIsTheOneThatRuns) {
    const auto sequence =
        Sequence("delay: 0.5, animInfos: [{anims: [A], waitForSeconds: 0.5}, {anims: [B]}]");
    sequence->Play(Completion());
    EXPECT_EQ(StepFrames(20), Heard{});

    // Called on frame 20, so the delay runs afresh to frame 50 and the wait to frame 80. The
    // replaced run would have started A on frame 30 and added a done of its own.
    sequence->InversePlay(Completion());
    EXPECT_EQ(StepFrames(45), (Heard{"50: B plays back"}));
    EXPECT_EQ(StepFrames(30), (Heard{"80: A plays back", "80: done"}));
    EXPECT_EQ(StepFrames(60), Heard{});
}

// Even a delay of 0 completes on the first frame and not inside the call. The five extra frames
// would show a second completion.
TEST_F(EZAnimSequenceTest, WithoutGroupsItCompletesAfterTheDelayWhichIsNeverSkipped) {
    const struct {
        const char* delay;
        int frames;
    } cases[] = {{"0", 1}, {"0.5", 30}};
    for (const auto& [delay, frames] : cases) {
        const auto sequence = Sequence(fmt::format("delay: {}", delay));
        frame = 0;
        sequence->Play(Completion());
        EXPECT_EQ(heard, Heard{}) << delay;
        EXPECT_EQ(StepFrames(frames + 5), Heard{fmt::format("{}: done", frames)}) << delay;
    }
}

TEST_F(EZAnimSequenceTest, SettingAnEndReachesEveryMemberInListOrderEitherWay) {
    const auto sequence = Sequence("animInfos: [{anims: [B, A]}, {anims: [C]}]");
    sequence->SetToEnd();
    sequence->SetToStart();
    EXPECT_EQ(heard, (Heard{"0: B end", "0: A end", "0: C end", "0: B start", "0: A start", "0: C start"}));

    heard.clear();
    // A destroyed member stays in the sequence's list and has to be passed over, both when setting
    // an end and when playing.
    DestroyNow(sequence->GetObject()->Find("A"));
    sequence->SetToEnd();
    sequence->Play();
    EXPECT_EQ(std::exchange(heard, {}), (Heard{"0: B end", "0: C end"}));
    EXPECT_EQ(StepFrames(1), (Heard{"1: B plays", "1: C plays"}));
}

TEST_F(EZAnimSequenceTest, OnRealTimeItsWaitsRunOnWhileTheGameIsFrozen) {
    const auto real = Sequence("isIgnoreTimeScale: true, delay: 0.5");
    const auto scaled = Sequence("delay: 0.5");
    Time::SetScale(0);
    // Stepped directly and not through StepFrames, so the counter is still 0 when both runs begin.
    game.Step();

    real->Play(Completion());
    scaled->Play([this] { heard.emplace_back("scaled done"); });
    EXPECT_EQ(StepFrames(40), Heard{"30: done"});
    Time::SetScale(1);
    // The frozen frames count for nothing, so the scaled sequence still needs its full 30 frames,
    // which fit in these 40.
    EXPECT_EQ(StepFrames(40), Heard{"scaled done"});
}
