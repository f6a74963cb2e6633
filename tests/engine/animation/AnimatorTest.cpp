/*
 * Plays small controllers, written as YAML, on a spawned object and checks pose, state and events
 * after a known time. Spawn builds an animator above a child named Lid, which carries the targets
 * of the tracks, and Play advances the game by whole frames. Triggers and floats set between two
 * calls of Play act in the frames that follow. A controller that contradicts itself is refused
 * while it is spawned, whereas a missing path or operation is only logged.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records the words that events send, so a test can check which events ran and in what order.
// Operations are registered by name because controllers call them by name.
struct EventEar : Component {
    static void Describe(Type<EventEar>& type) {
        type.Operation("Hear", &EventEar::Hear);
        type.Operation("Vanish", &EventEar::Vanish);
    }

    void Hear(const std::string& word) { heard.push_back(word); }
    // Destroys at once the very object whose animator is making the call.
    void Vanish() { DestroyNow(GetObject()); }

    std::vector<std::string> heard;
};

// The least that makes a Graphic: it draws nothing but gives the colour and alpha tracks a target.
struct BlankGraphic : Graphic {
    void FillMesh(CanvasMesh&) override {}
};

class AnimatorTest : public testing::Test {
protected:
    /// An animator with that controller, above an object named Lid.
    void Spawn(const std::string& controller) {
        // The text is pasted into a flow mapping, so controller has to be in YAML flow style
        // itself.
        animator = game.Spawn<Animator>(
            "{components: [EventEar, {Animator: {controller: {AnimatorController: " + controller +
            "}}}], children: [{name: Lid, position: [0, 0, 7], rect: {}, components: [BlankGraphic, "
            "CanvasGroup]}]}");
        lid = animator->GetObject()->Find("Lid")->GetRectTransform();
    }

    /// Frames of a sixteenth of a second add up without rounding.
    void Play(float seconds) { game.Step(RoundToInt(seconds * 16), 1.0f / 16); }

    TestGame game{[](TypeRegistry& types) { types.Add<EventEar, BlankGraphic>(); }};
    Ref<Animator> animator;
    Ref<RectTransform> lid;
};

TEST_F(AnimatorTest, MovesEveryKindOfProperty) {
    Spawn(R"({states: [{tracks: [
        {position: {y: [[0, 0], [1, 8]]}, scale: [[0, 1], [1, [3, 5, 1]]]},
        {path: Lid, anchoredPosition: [[0, [0, 0]], [1, [10, 20]]], color: ['#000000', '#FF0000'],
         alpha: [[0, 1], [1, 0]], groupAlpha: [[0, 0], [2, 1]], active: [[0, 1], [0.75, 0]]}]}]})");
    animator->GetTransform()->SetLocalPosition({1, 0, 2});
    Play(0.5f);
    // y is half way to 8, while x and z have no keys and keep the 1 and 2 set above.
    EXPECT_EQ(animator->GetTransform()->LocalPosition(), Vector3(1, 4, 2));
    // A single number stands for all axes, so this is half way from (1, 1, 1) to (3, 5, 1).
    EXPECT_EQ(animator->GetTransform()->LocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(lid->AnchoredPosition(), Vector2(5, 10));
    // The colours have no times and are spread from 0 to 1, so red is at half; alpha comes from
    // its own track.
    EXPECT_EQ(lid->GetComponent<Graphic>()->GetColor(), (Color{0.5f, 0, 0, 0.5f}));
    // This track takes two seconds to reach 1, so half a second gives a quarter.
    EXPECT_EQ(lid->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
    EXPECT_TRUE(lid->GetObject()->IsActive());

    Play(0.25f);
    EXPECT_FALSE(lid->GetObject()->IsActive());
}

TEST_F(AnimatorTest, LoopsAtTheSpeedOfAFloatAndPausesWhileDisabled) {
    Spawn(R"({floats: {pace: 0}, states: [{loop: true, speedParameter: pace,
        tracks: [{path: Lid, rotation: {y: [[0, 0], [1, 360]]}}],
        events: [{time: 1, call: Hear, with: end}, {time: 0, call: Hear, with: start}]}]})");
    Play(1);
    EXPECT_EQ(lid->LocalEulerAngles().y, 0);

    animator->SetFloat("pace", 3);
    Play(0.5f);
    animator->SetEnabled(false);
    Play(0.5f);
    animator->SetEnabled(true);
    Play(0.25f);
    Time::SetScale(0);
    Play(0.5f);
    // Time counts only while the animator is enabled and the game clock runs: 3 * (0.5 + 0.25) =
    // 2.25 turns, which leaves 90 degrees.
    EXPECT_NEAR(lid->LocalEulerAngles().y, 90, 0.01f);
    // Events run by their time and not by their place in the list, and where the loop wraps, the
    // end of one turn comes before the start of the next.
    EXPECT_THAT(animator->GetComponent<EventEar>()->heard,
                ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(AnimatorTest, FollowsItsTransitions) {
    // A transition without from applies in any state. The one from Falling to Landed has no
    // condition, so it waits until the length of Falling has passed.
    Spawn(R"({triggers: [Drop, Open], floats: {pace: 0},
        states: [{name: Idle}, {name: Falling, length: 1}, {name: Landed}, {name: Running},
                 {name: Opened, tracks: [{path: Lid, scale: [[0, 5]]}]}],
        transitions: [{to: Falling, trigger: Drop, blend: 0.5}, {from: Falling, to: Landed},
                      {from: Landed, to: Opened, trigger: Open}, {to: Running, parameter: pace, above: 0.5}]})");
    animator->SetTrigger("Open");
    animator->SetTrigger("Drop");
    Play(1);
    EXPECT_EQ(animator->StateName(), "Falling");
    // Falling ends and Landed is left within these two frames, because Open has been set since
    // before the fall.
    Play(0.125f);
    EXPECT_EQ(animator->StateName(), "Opened") << "a trigger waits for its transition";
    EXPECT_FALSE(animator->IsTriggerSet("Open"));

    animator->SetTrigger("Drop");
    Play(0.25f);
    // Falling has no scale track, so Lid goes back to its rest scale of 1. After 0.25 of the 0.5
    // second blend it is midway between 5 and 1.
    EXPECT_EQ(lid->LocalScale(), Vector3(3)) << "half way back to rest";

    animator->SetFloat("pace", 1);
    // The blend into Falling has not finished, but that does not hold back the next transition.
    Play(0.125f);
    EXPECT_EQ(animator->StateName(), "Running");
    animator->GetObject()->SetActive(false);
    // Deactivation returns to the first state at once, without a frame in between.
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AtRestItWritesNothingAndPosesAgainAsSoonAsItsStateTimeOrBlendMoves) {
    Spawn(R"({triggers: [Open], floats: {pace: 0},
        states: [{name: Shut, speedParameter: pace, tracks: [{path: Lid, scale: [[0, 1], [1, 3]]}]},
                 {name: Opened, tracks: [{path: Lid, scale: [[0, 5]]}]}],
        transitions: [{to: Opened, trigger: Open, blend: 0.5}]})");
    Play(1);
    EXPECT_EQ(lid->LocalScale(), Vector3(1));
    // A write from outside shows whether the animator still poses: with pace 0 and no blend it
    // must leave the 9 alone.
    lid->SetLocalScale(Vector3(9));
    Play(0.5f);
    EXPECT_EQ(lid->LocalScale(), Vector3(9)) << "at rest";

    animator->SetFloat("pace", 1);
    Play(0.5f);
    // Time moves again, so the 9 is overwritten: half way from 1 to 3.
    EXPECT_EQ(lid->LocalScale(), Vector3(2));
    animator->SetFloat("pace", 0);
    animator->SetTrigger("Open");
    Play(0.25f);
    // Midway between the 2 that Shut had reached and the 5 of Opened.
    EXPECT_EQ(lid->LocalScale(), Vector3(3.5f)) << "half way through the blend";
    Play(0.5f);
    EXPECT_EQ(lid->LocalScale(), Vector3(5));

    animator->GetObject()->SetActive(false);
    animator->GetObject()->SetActive(true);
    // One frame has to restore the pose, although pace is 0 and the state does not advance.
    Play(0.0625f);
    EXPECT_EQ(lid->LocalScale(), Vector3(1)) << "back at the start";
}

TEST_F(AnimatorTest, TakesAnotherController) {
    Spawn("{states: [{tracks: [{position: {x: 1}}]}]}");
    Play(0.25f);
    animator->SetController(game.Author<AnimatorController>(
        "grow", "AnimatorController: {states: [{tracks: [{path: Lid, scale: [[0, 1], [1, 3]]}]}]}"));
    Play(0.5f);
    // The new state starts at time 0. Had the 0.25 seconds already played been carried over, this
    // would be 2.5.
    EXPECT_EQ(lid->LocalScale(), Vector3(2));
}

TEST_F(AnimatorTest, ReportsWhatItCannotFindAndSurvivesItsEvents) {
    // Vanish and Whisper share a time. Once Vanish has destroyed the object, Whisper must not be
    // tried, so the list of errors below does not name it.
    Spawn(R"({states: [{tracks: [{path: Hinge, scale: {x: 2}}],
        events: [{call: Shout}, {time: 0.5, call: Vanish}, {time: 0.5, call: Whisper}]}]})");
    animator->SetTrigger("Jump");
    Play(1);
    EXPECT_FALSE(animator);
    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "no trigger 'Jump'"));
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(HasSubstr("no Scale at 'Hinge'"), HasSubstr("'Shout'")));
}

TEST_F(AnimatorTest, RefusesAControllerThatNamesWhatItLacks) {
    // In order: a repeated state name, an undeclared speed float, an unknown target state, an
    // unknown source state, an undeclared trigger, a threshold without a parameter and a scale
    // with four numbers.
    for (const char* controller : {
             "{states: [{name: A}, {name: A}]}",
             "{states: [{name: A, speedParameter: pace}]}",
             "{states: [{name: A}], transitions: [{to: B}]}",
             "{states: [{name: A}], transitions: [{from: B, to: A}]}",
             "{states: [{name: A}], transitions: [{to: A, trigger: Go}]}",
             "{states: [{name: A}], transitions: [{to: A, above: 1}]}",
             "{states: [{tracks: [{scale: [[0, [1, 2, 3, 4]]]}]}]}",
         }) {
        EXPECT_THROW(Spawn(controller), DataError) << controller;
    }
}

}  // namespace

TEST_F(AnimatorTest, AnswersForTheBonesOfAFigureThatItWasGiven) {
    // Bones are given as paths below the animator's object.
    const auto figure = game.Spawn<Animator>(R"(
        components: [{Animator: {humanBones: [{bone: Hips, transform: Pelvis}, {bone: Head, transform: Pelvis/Head}]}}]
        children: [{name: Pelvis, children: [{name: Head}]}])");
    EXPECT_EQ(figure->GetBoneTransform(HumanBodyBones::Head)->Name(), "Head");
    EXPECT_EQ(figure->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);

    // A bone that was listed but has been destroyed must read as null, like one that was never
    // listed.
    DestroyNow(figure->GetObject()->Find("Pelvis/Head"));
    EXPECT_EQ(figure->GetBoneTransform(HumanBodyBones::Head), nullptr);
    EXPECT_EQ(game.Spawn<Animator>("components: [Animator]")->GetBoneTransform(HumanBodyBones::Hips),
              nullptr);
}
