/*
 * Shows and hides a popup by its scale and checks both the scale along the way and the words told
 * at the start and end of each animation. Popup builds the object from content and hooks four
 * listeners that append to one string, which Heard reads and empties. Times are chosen against
 * animations of 1 s: a wait of 0.5 s stands halfway, and a further 0.6 s passes the end.
 */
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class ScaleTweeningVisibilityAnimationTest : public testing::Test, public Record {
protected:
    void SetUp() override {
        game.Author<AnimationConfig>("linear", "AnimationConfig: {ease: Linear, duration: 1}");
        // The curve stands at 2 at half time, so a show from 0 to 1 is then at 0 + 1 * 2 = 2 and a
        // hide from 1 to 0 at 1 - 1 * 2 = -1. The scale may leave the range between its two ends
        // and must not be clamped to it.
        game.Author<AnimationConfig>(
            "overshoot", "AnimationConfig: {ease: Custom, duration: 1, curve: [[0, 0], [0.5, 2], [1, 1]]}");
    }

    // `fields` are the component's settings in content form. The listeners are added after the
    // spawn, so they hear only what is told from then on.
    Ref<ScaleTweeningVisibilityAnimation> Popup(const std::string& fields) {
        const auto popup = game.Spawn<ScaleTweeningVisibilityAnimation>(
            "components: [ScaleTweeningVisibilityAnimation: {" + fields + "}]");
        popup->OnStartShowAnimation().Add({this, [this] { heard += "showing "; }});
        popup->OnEndShowAnimation().Add({this, [this] { heard += "shown "; }});
        popup->OnStartHideAnimation().Add({this, [this] { heard += "hiding "; }});
        popup->OnEndHideAnimation().Add({this, [this] { heard += "hidden "; }});
        return popup;
    }

    static float Scale(Ref<Component> popup) { return popup->GetTransform()->LocalScale().x; }
    // Empties the string as it reads it, so each check covers only what was told since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    PresentationGame game;
    std::string heard;
};

}  // namespace

TEST_F(ScaleTweeningVisibilityAnimationTest, AVisiblePopupIgnoresShowAndShrinksOnHide) {
    const auto popup = Popup("configPair: GeneralConfig, generalAnimationConfig: linear");
    popup->Show();
    game.Step();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Scale(popup), 1);

    popup->Hide();
    game.Wait(0.5f);
    EXPECT_NEAR(Scale(popup), 0.5f, 0.02f);
    game.Wait(0.6f);
    EXPECT_EQ(Scale(popup), 0);
    EXPECT_EQ(Heard(), "hiding hidden ");
    EXPECT_EQ(popup->State(), VisibilityState::Hidden);
}

TEST_F(ScaleTweeningVisibilityAnimationTest, HidingDuringAShowEndsTheShowFirst) {
    const auto popup = Popup(
        "defaultVisibilityState: Hidden, showAnimationConfig: linear, "
        "hideAnimationConfig: linear, destinationLocalScale: [2, 2, 2]");
    popup->Show();
    game.Wait(0.25f);
    // A quarter of the way from 0 to the destination of 2 is 0.5. The show starts from 0 even
    // though the content leaves the object's own scale at 1.
    EXPECT_NEAR(Scale(popup), 0.5f, 0.05f);

    popup->Hide();
    // No frame has passed since Hide, so the show was finished inside the call: its end is told
    // and the scale is set to the full 2, from which the hide then starts.
    EXPECT_EQ(Heard(), "showing shown ");
    EXPECT_EQ(Scale(popup), 2);
    game.Wait(1.1f);
    EXPECT_EQ(Scale(popup), 0);
    EXPECT_EQ(Heard(), "hiding hidden ");
}

TEST_F(ScaleTweeningVisibilityAnimationTest, ACustomEaseFollowsTheCurveBothWaysAndEndsOnTheValue) {
    const auto popup = Popup(
        "defaultVisibilityState: Hidden, configPair: GeneralConfig, "
        "generalAnimationConfig: overshoot");
    popup->Show();
    game.Wait(0.5f);
    EXPECT_NEAR(Scale(popup), 2, 0.1f);
    game.Wait(0.6f);
    EXPECT_EQ(Scale(popup), 1);

    popup->Hide();
    game.Wait(0.5f);
    EXPECT_NEAR(Scale(popup), -1, 0.1f) << "halfway, the curve stands at 2 of the way from 1 to 0";
    game.Wait(0.6f);
    EXPECT_EQ(Scale(popup), 0);
}

TEST_F(ScaleTweeningVisibilityAnimationTest, TheImmediateFormsJumpSilentlyAndKeepTheGuard) {
    // Without `configPair` the popup looks for separate show and hide configurations, so `linear`
    // is not used in this test.
    const auto popup = Popup("defaultVisibilityState: Hidden, generalAnimationConfig: linear");
    popup->HideImmediately();
    EXPECT_EQ(Scale(popup), 1) << "already hidden, so nothing happens";

    // The scale was 1 before this call too. What shows that the state changed is the next
    // HideImmediately, which now brings the scale to 0 where the first one was ignored.
    popup->ShowImmediately();
    EXPECT_EQ(Scale(popup), 1);
    popup->HideImmediately();
    EXPECT_EQ(Scale(popup), 0);
    game.Step();
    EXPECT_EQ(Heard(), "");

    // Separate configurations, none set: the animation runs at once and still tells.
    popup->Show();
    game.Step();
    EXPECT_EQ(Scale(popup), 1);
    EXPECT_EQ(Heard(), "showing shown ");
}
