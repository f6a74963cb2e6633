/*
 * Drives a sliding show and hide animation in a running game and checks where its drawer stands
 * and which notifications it raises. The fixture authors a one-second linear config, spawns a
 * drawer from text and hooks up listeners that append words to one shared string. A test then
 * starts a slide, lets game time pass, and reads the position and the words. The config has to be
 * authored before a drawer is spawned, because the drawer refers to it by name.
 */
#include "presentation/animations/TranslateTweeningVisibilityAnimation.h"

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class TranslateTweeningVisibilityAnimationTest : public testing::Test, public Record {
protected:
    void SetUp() override {
        game.Author<AnimationConfig>("linear", "AnimationConfig: {ease: Linear, duration: 1}");
    }

    /// A drawer under a parent that stands at x = 100, so that each space reads differently.
    Ref<TranslateTweeningVisibilityAnimation> Drawer(const std::string& fields, bool isOnCanvas = false) {
        // The rect goes to parent and child alike, so that the anchored case has a rectangle at
        // both levels.
        const std::string rect = isOnCanvas ? "rect: {size: [10, 10]}, " : "";
        const auto drawer = game.Spawn<TranslateTweeningVisibilityAnimation>(
            "{" + rect + "position: [100, 0, 0], children: [{name: Drawer, " + rect +
            "components: [TranslateTweeningVisibilityAnimation: {defaultVisibilityState: Hidden, "
            "configPair: GeneralConfig, generalAnimationConfig: linear, " +
            fields + "}]}]}");
        // The start of a hide has no listener here, so a full show and hide reads as three words,
        // not four.
        drawer->OnStartShowAnimation().Add({this, [this] { heard += "showing "; }});
        drawer->OnEndShowAnimation().Add({this, [this] { heard += "shown "; }});
        drawer->OnEndHideAnimation().Add({this, [this] { heard += "hidden "; }});
        return drawer;
    }

    // Empties the string as it reads it, so an expectation covers just what was heard since the
    // last call.
    std::string Heard() { return std::exchange(heard, {}); }

    PresentationGame game;
    std::string heard;
};

}  // namespace

TEST_F(TranslateTweeningVisibilityAnimationTest, SlidesBetweenTheTwoPositionsInTheSpaceChosen) {
    const auto local = [](Ref<Component> drawer) { return drawer->GetTransform()->LocalPosition(); };
    const auto world = [](Ref<Component> drawer) { return drawer->GetTransform()->Position(); };
    const auto anchored = [](Ref<Component> drawer) {
        return drawer->GetRectTransform()->AnchoredPosition3D();
    };
    const struct {
        const char* property;
        bool isOnCanvas;
        std::function<Vector3(Ref<Component>)> read;
    } cases[] = {
        {"LocalPosition", false, local},
        {"WoldPosition", false, world},
        {"AnchoredPosition", true, anchored},
    };
    for (const auto& [property, isOnCanvas, read] : cases) {
        const auto drawer = Drawer(fmt::format("positionProperty: {}, originalPosition: [0, -40, 0], "
                                               "destinationPosition: [0, 40, 2]",
                                               property),
                                   isOnCanvas);
        drawer->Show();
        EXPECT_EQ(read(drawer), Vector3(0, -40, 0)) << property;
        game.Wait(0.5f);
        // Halfway through, y is 0 on its way from -40 to 40. At 80 units a second, the tolerance
        // of 3 allows for about 0.04 seconds of frame rounding.
        EXPECT_NEAR(read(drawer).y, 0, 3) << property;
        game.Wait(0.6f);
        EXPECT_EQ(read(drawer), Vector3(0, 40, 2)) << property;

        drawer->Hide();
        game.Wait(1.1f);
        EXPECT_EQ(read(drawer), Vector3(0, -40, 0)) << property;
        EXPECT_EQ(Heard(), "showing shown hidden ") << property;
    }
}

TEST_F(TranslateTweeningVisibilityAnimationTest, TheImmediateFormsJumpSilentlyAndEndARunningSlideFirst) {
    const auto drawer = Drawer("originalPosition: [0, -40, 0], destinationPosition: [0, 40, 0]");
    drawer->Show();
    game.Wait(0.5f);
    Heard();

    drawer->HideImmediately();
    EXPECT_EQ(Heard(), "shown ") << "the slide under way ends, with its notification";
    EXPECT_EQ(drawer->GetTransform()->LocalPosition(), Vector3(0, -40, 0));
    drawer->ShowImmediately();
    // Longer than a whole slide, so a tween left running would show in the position or in the
    // words.
    game.Wait(1.1f);
    EXPECT_EQ(drawer->GetTransform()->LocalPosition(), Vector3(0, 40, 0));
    EXPECT_EQ(Heard(), "");
}
