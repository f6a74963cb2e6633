/*
 * Presses a button by pointer at its place on the screen and reads the scale that the response
 * gives it. The fixture makes one canvas and the 0.1 s configuration that SpawnButton's content
 * refers to by name, so both must exist before a button is spawned. Waits of 0.15 s outlast the
 * animation, while two single frames stop within it.
 */
#include "presentation/animations/ScaleButtonAnimationResponse.h"

#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class ScaleButtonAnimationResponseTest : public testing::Test {
protected:
    void SetUp() override {
        game.Author<AnimationConfig>("press", "AnimationConfig: {duration: 0.1}");
        canvas = game.Spawn("{rect: stretch, components: [Canvas, CanvasScaler, GraphicRaycaster]}");
    }

    // `fields` lands inside the braces of the Button's content, so an empty string leaves the
    // button at its defaults.
    Ref<Button> SpawnButton(std::string_view fields) {
        const auto button = game.Spawn(fmt::format(R"(
            rect: {{size: [400, 160]}}
            components:
              - Image
              - Button: {{{}}}
              - ScaleButtonAnimationResponse: {{animationConfig: press}}
        )",
                                                   fields));
        button->SetParent(canvas, Keep::LocalPlacement);
        game.Step();
        return button->GetComponent<Button>();
    }

    static float Scale(Ref<Button> button) { return button->GetTransform()->LocalScale().x; }
    static Vector2 Middle(Ref<Button> button) {
        return ScreenSpace::FromLocal(button->GetRectTransform(), {});
    }

    PresentationGame game;
    Ref<SceneObject> canvas;
};

}  // namespace

TEST_F(ScaleButtonAnimationResponseTest, APressShrinksTheButtonAndTheReleaseGrowsItFromWhereItHadGot) {
    const auto button = SpawnButton("");
    game.Press(Middle(button));
    game.Wait(0.15f);
    EXPECT_FLOAT_EQ(Scale(button), 0.95f);
    game.Release();
    game.Wait(0.15f);
    EXPECT_EQ(Scale(button), 1);

    game.Press(Middle(button));
    // Two frames end before the 0.1 s are over, which leaves the scale between 1 and 0.95. The
    // release has to start from that value: a jump to 1 would fail the check right after it.
    game.Step(2);
    const float pressed = Scale(button);
    EXPECT_LT(pressed, 1);
    EXPECT_GT(pressed, 0.95f);
    game.Release();
    EXPECT_LT(Scale(button), 1) << "no jump";
    game.Wait(0.15f);
    EXPECT_EQ(Scale(button), 1);
}

TEST_F(ScaleButtonAnimationResponseTest, AnswersWhileTheGameIsFrozen) {
    const auto button = SpawnButton("");
    // With the game's time standing still, 0.95 can only be reached if the response runs on
    // unscaled time.
    Time::SetScale(0);
    game.Press(Middle(button));
    game.Wait(0.15f);
    EXPECT_FLOAT_EQ(Scale(button), 0.95f);
}

TEST_F(ScaleButtonAnimationResponseTest, AButtonThatCannotBeUsedStaysAsItIs) {
    for (const char* fields : {"interactable: false", "enabled: false"}) {
        const auto button = SpawnButton(fields);
        game.Press(Middle(button));
        game.Wait(0.15f);
        EXPECT_EQ(Scale(button), 1) << fields;
        game.Release();
        // Each button is placed at the middle of the same canvas, so the one just tried is
        // switched off to take no part in the next press.
        button->GetObject()->SetActive(false);
    }
}
