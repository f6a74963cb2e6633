/*
 * Runs a popup that scales its container and fades its canvas group together over 0.4 s, and
 * checks when it is active, when it takes input and what it tells. The fixture's popup hides
 * itself as it wakes, so a test begins from the hidden state. Waits of 0.5 s outlast an animation,
 * and 0.2 s stops one halfway.
 */
#include "presentation/animations/ScaleUpVisibility.h"

#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class ScaleUpVisibilityTest : public testing::Test, public Record {
protected:
    void SetUp() override {
        popup = game.Spawn<ScaleUpVisibility>(R"(
            rect: stretch
            components:
              - CanvasGroup
              - ScaleUpVisibility: {container: Container, canvasGroup: ., animationTime: 0.4}
            children:
              - {name: Container, rect: {size: [600, 600]}}
        )");
        popup->GetOnStartShowEvent().Subscribe({this, [this] { heard += "showing "; }});
        popup->GetOnEndShowEvent().Subscribe({this, [this] { heard += "shown "; }});
        popup->GetOnStartHideEvent().Subscribe({this, [this] { heard += "hiding "; }});
        popup->GetOnEndHideEvent().Subscribe({this, [this] { heard += "hidden "; }});
    }

    // The container is a child of the object that holds the component, so switching it off hides
    // the content while the component stays active for the next Show.
    bool IsOut() const { return popup->Container()->GetObject()->IsActive(); }
    float Scale() const { return popup->Container()->LocalScale().x; }
    Ref<CanvasGroup> Group() const { return popup->CanvasGroup(); }
    std::string Heard() { return std::exchange(heard, {}); }

    PresentationGame game;
    Ref<ScaleUpVisibility> popup;
    std::string heard;
};

}  // namespace

TEST_F(ScaleUpVisibilityTest, GrowsAndFadesInWhileTheGameIsFrozenAndTakesInputOnlyAtTheEnd) {
    EXPECT_FALSE(IsOut()) << "hidden as it wakes";
    // Stops the game's time, so the show and the hide below can only move on unscaled time.
    Time::SetScale(0);

    popup->Show();
    EXPECT_TRUE(IsOut());
    EXPECT_EQ(Heard(), "showing ");
    game.Wait(0.2f);
    // At half of the 0.4 s both values are already past 0.5, so the ease runs ahead of a linear
    // one.
    EXPECT_GT(Scale(), 0.5f);
    EXPECT_GT(Group()->Alpha(), 0.5f);
    EXPECT_FALSE(Group()->IsInteractable());

    game.Wait(0.3f);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Group()->Alpha(), 1);
    EXPECT_TRUE(Group()->IsInteractable());
    EXPECT_EQ(Heard(), "shown ");

    popup->Hide();
    // Input is given up in the call to Hide itself, while the popup is still fading, and comes
    // back only when a show has ended.
    EXPECT_FALSE(Group()->BlocksRaycasts()) << "at once";
    game.Wait(0.5f);
    EXPECT_FALSE(IsOut());
    EXPECT_EQ(Group()->Alpha(), 0);
    EXPECT_EQ(Heard(), "hiding hidden ");
}

TEST_F(ScaleUpVisibilityTest, ShowingDuringAHideStopsTheHide) {
    for (const bool isAtOnce : {false, true}) {
        popup->ShowImmediately();
        popup->Hide();
        game.Wait(0.2f);
        // Drops the words of the first show and of the hide's start, so that the check at the end
        // sees only the second show.
        Heard();

        isAtOnce ? popup->ShowImmediately() : popup->Show();
        // Long enough for the interrupted hide to have ended as well. Had it kept running, it
        // would have switched the container off and added "hidden ".
        game.Wait(0.5f);
        EXPECT_TRUE(IsOut()) << isAtOnce;
        EXPECT_EQ(Scale(), 1) << isAtOnce;
        EXPECT_EQ(Group()->Alpha(), 1) << isAtOnce;
        EXPECT_EQ(Heard(), "showing shown ") << isAtOnce;
    }
}

TEST_F(ScaleUpVisibilityTest, ShowingAtOnceAfterAHideBringsTheContainerBackWhole) {
    popup->ShowImmediately();
    popup->Hide();
    game.Wait(0.5f);
    // The finished hide leaves the scale and the alpha at 0 and the container inactive, so showing
    // at once has to restore all three and not merely activate the container.
    EXPECT_EQ(Scale(), 0);

    popup->ShowImmediately();
    EXPECT_TRUE(IsOut());
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Group()->Alpha(), 1);
    EXPECT_TRUE(Group()->IsInteractable());
}
