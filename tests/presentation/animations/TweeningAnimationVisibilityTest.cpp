/*
 * Checks that a visibility component which hands its work to a scale animation passes the
 * animation's moments on through its own four events. SetUp puts both components on one object and
 * subscribes a word to each event. The tests then show or hide the panel, wait longer than the 0.2
 * second tween, and compare the scale and the words gathered.
 */
#include "presentation/animations/TweeningAnimationVisibility.h"

#include <gtest/gtest.h>

#include "core/gui/AnimationConfig.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class TweeningAnimationVisibilityTest : public testing::Test, public Record {
protected:
    void SetUp() override {
        game.Author<AnimationConfig>("quick", "AnimationConfig: {duration: 0.2}");
        panel = game.Spawn<TweeningAnimationVisibility>(R"(
            components:
              - ScaleTweeningVisibilityAnimation: {configPair: GeneralConfig, generalAnimationConfig: quick}
              - TweeningAnimationVisibility: {tweeningVisibilityAnimation: .}
        )");
        Hear(panel->GetOnStartShowEvent(), "showing ");
        Hear(panel->GetOnEndShowEvent(), "shown ");
        Hear(panel->GetOnStartHideEvent(), "hiding ");
        Hear(panel->GetOnEndHideEvent(), "hidden ");
    }

    void Hear(SubscriptionEvent& event, std::string what) {
        // The word is captured by value, because the parameter is gone by the time the event
        // fires.
        event.Subscribe({this, [this, what] { heard += what; }});
    }

    std::string Heard() { return std::exchange(heard, {}); }
    float Scale() const { return panel->GetTransform()->LocalScale().x; }

    PresentationGame game;
    Ref<TweeningAnimationVisibility> panel;
    std::string heard;
};

}  // namespace

TEST_F(TweeningAnimationVisibilityTest, TheImmediateFormsAnimateAndTellToo) {
    panel->HideImmediately();
    // A single frame is enough to tell a tween from a jump: a jump would have the scale at 0
    // already.
    game.Step();
    EXPECT_GT(Scale(), 0) << "still on its way";
    game.Wait(0.3f);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Heard(), "hiding hidden ");

    panel->ShowImmediately();
    game.Wait(0.3f);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Heard(), "showing shown ");

    // The panel is already shown, so this request starts no tween and raises no event.
    panel->Show();
    game.Wait(0.3f);
    EXPECT_EQ(Heard(), "") << "the animation's own guard still holds";
}

TEST_F(TweeningAnimationVisibilityTest, EachEventIsMadeOnceAndRelaysItsMomentOnce) {
    // Compares addresses: the getter has to return the same event object on each call, or the
    // subscription made in SetUp would sit on an object that is not the one raised.
    EXPECT_EQ(&panel->GetOnEndHideEvent(), &panel->GetOnEndHideEvent());
    panel->Hide();
    game.Wait(0.3f);
    EXPECT_EQ(Heard(), "hiding hidden ");
}
