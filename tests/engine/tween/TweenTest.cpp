/*
 * Checks tweens and sequences by stepping a test game through exact stretches of time and reading
 * where a box stands. Callbacks leave words in a shared list, so one comparison shows both which
 * of them ran and in what order. Slides are linear, which lets positions be reckoned straight from
 * the elapsed time. The tests cover eases, delays, loops, killing, destroyed targets, callbacks
 * that interfere with their own tween, sequences, awaiting and shaking.
 */
#include <gmock/gmock.h>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/content/Instantiate.h"
#include "engine/routines/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TweenTest : public testing::Test {
protected:
    /// Frames of a sixteenth of a second add up without rounding.
    void Play(float seconds) { game.Step(RoundToInt(seconds * 16), 1.0f / 16); }

    // The listener belongs to `owner`, so destroying that object silences the note even while the
    // tween itself goes on.
    Listener<> Note(std::string text) {
        return {owner, [this, text] { notes.push_back(text); }};
    }

    Tween Slide(float x, float duration) {
        return Tweens::LocalMoveX(box, x, duration).SetEase(Ease::Linear);
    }
    float X() const { return box->LocalPosition().x; }

    // Must be declared before the members below, whose initialisers spawn objects in it.
    TestGame game;
    Ref<Transform> box = game.Spawn<Transform>("name: Box");
    Ref<SceneObject> owner = game.Spawn("name: Owner");
    std::vector<std::string> notes;
};

TEST(Ease, KeepsItsNumbersAndItsShapes) {
    // Pins the number of this member, so that inserting an ease before it is noticed.
    EXPECT_EQ(NameOf(static_cast<Ease>(37)), "Custom");
    for (const Ease ease : MembersOf<Ease>()) {
        // Instant is exempt because it need not begin near 0; it must still end at 1.
        if (ease != Ease::Instant) {
            EXPECT_NEAR(Evaluate(ease, 1e-6f), 0, 0.005f) << NameOf(ease);
        }
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f), 1, 0.005f) << NameOf(ease);
    }

    // Points where the shapes differ clearly. Unset gives 0.75 at half time, like OutFlash, and
    // OutBack and OutElastic overshoot 1 on the way.
    const struct {
        Ease ease;
        float time, expected;
    } cases[] = {{Ease::Unset, 0.5f, 0.75f},         {Ease::InSine, 0.5f, 0.2929f},
                 {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f},
                 {Ease::OutBack, 0.58f, 1.1f},       {Ease::OutBounce, 1 / 2.75f, 1},
                 {Ease::OutBounce, 0.5455f, 0.75f},  {Ease::InFlash, 0.5f, 0.25f},
                 {Ease::OutFlash, 0.5f, 0.75f},      {Ease::OutElastic, 0.15f, 1.3536f}};
    for (const auto& [ease, time, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, time), expected, 0.001f) << NameOf(ease);
    }
}

TEST_F(TweenTest, TakesItsStartValueAfterItsDelayAndEndsExactly) {
    const Tween tween = Slide(0.3f, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Play(0.25f);
    // Moved during the delay, so the start value must be read when the delay ends: halfway from
    // 10.3 to 0.3 is 5.3.
    box->SetLocalPosition({10.3f, 7, 0});
    EXPECT_THAT(notes, IsEmpty());

    Play(0.75f);
    EXPECT_FLOAT_EQ(X(), 5.3f);
    // An inactive target is still moved to the end.
    box->GetObject()->SetActive(false);
    Play(0.5f);
    EXPECT_EQ(box->LocalPosition(), Vector3(0.3f, 7, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, OfNoLengthCompletesAtTheNextUpdateEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    // A negative duration counts as no length. It completes in the next update rather than inside
    // this call, so a listener added afterwards is still in time.
    Slide(3, -1).OnComplete(Note("end"));
    Tweens::Scale(box, 3, 1);
    Tweens::LocalMoveY(box, 4, 1).SetUnscaledTime();
    EXPECT_THAT(notes, IsEmpty());

    Play(0.5f);
    EXPECT_THAT(notes, ElementsAre("end"));
    // The unscaled move has no ease set, so after half its time it has gone 0.75 of the way to 4,
    // which is 3. The scale tween follows the stopped clock and has not begun to change anything.
    EXPECT_EQ(box->LocalPosition(), Vector3(3, 3, 0));
    EXPECT_EQ(box->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, StretchesACurveOverItsDurationAndEndsOnItsEndValue) {
    // The curve's four seconds are squeezed into one. At half time it is read at 2 and gives 0.25,
    // hence 2.5; its last value of 0.5 would give 5, yet the tween must finish on 10.
    Slide(10, 1).SetEase(AnimationCurve::Linear(0, 0, 4, 0.5f));
    Play(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Play(0.5f);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, Loops) {
    Slide(8, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note("end"));
    Tweens::RotateBy(box, {0, 0, 360}, 1).SetEase(Ease::Linear).SetLoops(Tween::endless);
    // A quarter into the way back: 8 - 2 = 6. A second later the slide has ended at 0, and the
    // endless turn has made 2.25 rounds, which leaves 90 degrees.
    Play(1.25f);
    EXPECT_EQ(X(), 6);
    Play(1);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(box->LocalEulerAngles().z, 90, 0.01f);
    EXPECT_THAT(notes, ElementsAre("end"));

    // Completing an endless tween must also end it instead of running on through its loops.
    Tweens::Kill(box, Completion::Complete);
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, IsKilledByTargetOrIdentityWithOrWithoutCompleting) {
    const TweenId id = Tweens::NewId();
    Slide(8, 1).SetId(id).OnComplete(Note("slid"));
    // Starts a new tween on the same target from inside the kill below. That kill must not take
    // the newcomer along, so z still reaches 1.
    const auto again = [this] { Tweens::LocalMoveZ(box, 1, 1); };
    Tweens::Scale(box, 2, 1).SetDelay(5).OnStart(Note("start")).OnComplete({owner, again});
    const Tween other = Tweens::Timer(owner, 9);
    Play(0.5f);

    // None must not match the tweens that were given no id, or the scaling and the timer would end
    // here.
    Tweens::Kill(TweenId::None);
    Tweens::Kill(id);
    // The scaling is still in its delay, so completing it has to run OnStart before it jumps to 2
    // and calls OnComplete. The slide was killed without completing and stays at 4.
    Tweens::Kill(box, Completion::Complete);
    EXPECT_EQ(box->LocalScale(), Vector3(2));
    Play(1);
    EXPECT_EQ(box->LocalPosition(), Vector3(4, 0, 1));
    EXPECT_THAT(notes, ElementsAre("start"));
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, RunsNothingOnceItsTargetOrItsListenersOwnerIsDestroyed) {
    // Tied to no owner, so its silence can come from nothing but the end of the tween that holds
    // it.
    const auto unowned = Listener<>::Unowned([this] { notes.emplace_back("ran"); });
    Tweens::Timer(owner, 1).OnComplete(unowned);
    const Tween step = Tweens::Scale(box, 5, 1).SetDelay(0.5f).OnStart(unowned);
    Tweens::Sequence(owner).Append(step).AppendCallback(unowned);
    Slide(8, 1).OnComplete(Note("end"));
    Play(0.25f);

    DestroyNow(owner);
    EXPECT_FALSE(step.IsPlaying());
    // The timer and the sequence die with their target, and the sequence takes its step along
    // although that step moves the box. The slide lives on to 8, but its note belonged to the
    // destroyed owner.
    EXPECT_EQ(Tweens::LiveCount(), 1);
    Play(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(box->LocalScale(), Vector3(1));
    EXPECT_THROW(Tweens::Timer(owner, 1), EmptyReference);
}

TEST_F(TweenTest, SurvivesWhatItsCallbacksDo) {
    const Tween completesItself = Slide(8, 1).OnComplete(Note("once"));
    completesItself.OnUpdate({owner, [=] { completesItself.Kill(Completion::Complete); }});
    Tweens::Between(owner, 0, 9, 1, [](int) { throw std::runtime_error("bad setter"); });
    Play(0.25f);
    EXPECT_EQ(X(), 8);
    // Four frames pass but one error is logged: a setter that throws is not called again.
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(testing::HasSubstr("bad setter")));

    Slide(0, 1).OnStart({owner, [this] { DestroyNow(box->GetObject()); }}).OnComplete(Note("never"));
    const TweenSequence sequence = Tweens::Sequence(owner);
    sequence.AppendCallback({owner, [=] { sequence.Kill(); }}).AppendCallback(Note("never"));
    Play(2);
    EXPECT_THAT(notes, ElementsAre("once"));
}

TEST_F(TweenTest, SequenceStartsEachStepFromWhereTheLastLeftOff) {
    Tweens::Sequence(owner)
        .Append(Slide(4, 0.5f).OnComplete(Note("first")))
        .Join(Tweens::Timer(owner, 1).OnComplete(Note("joined")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Slide(0, 1).SetDelay(0.5f).OnStart(Note("second")))
        .Insert(0.75f, Tweens::Timer(owner, 0).OnComplete(Note("inserted")))
        .OnComplete(Note("end"));
    // Steps are run by their sequence and not counted as live tweens of their own.
    EXPECT_EQ(Tweens::LiveCount(), 1);

    // The steps start at 0, 0, 1, 1.5 and 1.5, and the inserted timer at 0.75. The last slide
    // waits until 2, so at 2.5 it is halfway from 4 back to 0.
    Play(2.5f);
    EXPECT_EQ(X(), 2);
    Play(0.5f);
    EXPECT_THAT(notes, ElementsAre("first", "inserted", "joined", "callback", "second", "end"));
}

TEST_F(TweenTest, SequenceLoopsFromItsFirstStartValues) {
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 2), {LoopType::Yoyo, 7}}) {
        box->SetLocalPosition({});
        notes.clear();
        const TweenSequence sequence = Tweens::Sequence(owner);
        sequence.Append(Slide(4, 1)).Append(Slide(10, 1).OnComplete(Note("pass")));
        sequence.SetLoops(Tween::endless, type);

        // One pass lasts two seconds. At 2.5 a restart is halfway from 0 to 4 again, at 2, while a
        // yoyo is halfway back from 10 to 4, at 7. At 4.5 both are going forwards from 0.
        Play(2.5f);
        EXPECT_EQ(X(), expected);
        Play(2);
        EXPECT_EQ(X(), 2);
        // The step completes at 2 and 4 when restarting. A yoyo runs it backwards in its second
        // pass, which does not count as completing.
        EXPECT_EQ(notes.size(), type == LoopType::Yoyo ? 1u : 2u);
        sequence.Kill();
    }
}

TEST_F(TweenTest, SequenceGoesOnWithoutAStepThatWasKilledByItsTarget) {
    Tweens::Sequence(owner).Append(Slide(4, 1).OnComplete(Note("step"))).OnComplete(Note("end"));
    Play(0.5f);
    Tweens::Kill(box);
    Play(0.5f);
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, CanBeAwaited) {
    // Both parameters are taken by value, so the suspended coroutine keeps its own copies.
    const auto wait = [](Tween tween, Listener<> then) -> Routine {
        co_await tween.Finished();
        then();
    };
    StartTask(owner, wait(Slide(1, 1), Note("done")));
    Play(0.75f);
    EXPECT_THAT(notes, IsEmpty());
    Play(0.5f);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ShakeComesHomeAndLeavesTheGamesRandomNumbersAlone) {
    const auto label = game.Spawn<RectTransform>("rect: {position: [5, 6]}");
    Random::Seed(7);
    Tweens::ShakePosition(label, 1, {.strength = 20});
    Play(0.125f);
    EXPECT_GT(glm::distance(label->AnchoredPosition(), Vector2(5, 6)), 1);
    Play(1);
    EXPECT_EQ(label->AnchoredPosition(), Vector2(5, 6));
    // The first number after the seed must equal that of a fresh source with the same seed, which
    // fails if the shake has drawn from the game's generator.
    EXPECT_EQ(Random::Value(), RandomSource(7).Value());
}

}  // namespace
