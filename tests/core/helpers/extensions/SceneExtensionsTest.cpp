/*
 * Checks the extensions that animate groups, transforms and labels, find what is under the
 * pointer, and reset animators and particle systems. Animations are started by a call and then
 * advance with the game's frames, so the tests step or wait before reading values. A new animation
 * on the same target replaces the one still running.
 */
#include <gtest/gtest.h>

#include "core/helpers/PlayerInputHelper.h"
#include "core/helpers/extensions/EffectExtensions.h"
#include "core/helpers/extensions/PointerExtensions.h"
#include "core/helpers/extensions/TweenExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routines/Time.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace ExtensionMethods;

namespace {

class SceneExtensionsTest : public testing::Test {
protected:
    // The text sits on a child object, which gives it a parent where a sibling can appear later.
    Ref<TextGraphic> SpawnLabel() {
        return game.Spawn<TextGraphic>("{rect: {}, children: [{name: Label, components: [Text]}]}");
    }

    TestGame game;
};

}  // namespace

// The last argument makes the fades ignore the time scale, so they finish at scale 0. The first
// fade is dropped along with its callback, which is why only "out" is recorded.
TEST_F(SceneExtensionsTest, AFadeReplacesTheOneBeforeAndCanRunWhileTheGameIsFrozen) {
    const auto group = game.Spawn<CanvasGroup>("{rect: {}, components: [CanvasGroup]}");
    std::string ended;
    FadeIn(group, 0.1f, {group, [&] { ended += "in"; }}, true);
    FadeOut(group, 0.5f, {group, [&] { ended += "out"; }}, true);

    Time::SetScale(0);
    game.Wait(0.6f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(ended, "out");
}

TEST_F(SceneExtensionsTest, AScalingReplacesTheOneBeforeAndWaitsOutItsDelay) {
    const auto transform = game.Spawn("scale: 0.5")->GetTransform();
    ScaleDown(transform, 0.1f);
    // The delay is 1 second. At 0.9 the scale is still 0.5, which shows that the earlier shrinking
    // was stopped at once, not when the new one began. At 1.3 the delay and the 0.2 of growth are
    // both over.
    ScaleUp(transform, 0.2f, nullptr, 1);
    game.Wait(0.9f);
    EXPECT_EQ(transform->LocalScale(), Vector3(0.5f));
    game.Wait(0.4f);
    EXPECT_EQ(transform->LocalScale(), Vector3(1));
}

TEST_F(SceneExtensionsTest, AFontPopLeavesAGhostThatFadesAndGoes) {
    const auto label = SpawnLabel();
    const auto parent = label->GetObject()->Parent();
    // The label jumps to about 80 and shrinks to 40. A copy of it stays at 80 as the next sibling,
    // fades to nothing and is then removed.
    DOFontSize(label, 40, 80);
    game.Step();
    EXPECT_GT(label->FontSize(), 70);

    game.Wait(0.7f);
    EXPECT_EQ(label->FontSize(), 40);
    const auto ghost = parent->Child(1)->GetComponent<TextGraphic>();
    EXPECT_EQ(ghost->FontSize(), 80);
    EXPECT_EQ(ghost->GetColor().a, 0);

    game.Wait(0.1f);
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(SceneExtensionsTest, ACountFallsBackToThePlainNumber) {
    const auto label = SpawnLabel();
    // The formatter may decline by returning nothing, and the number itself is shown then. Here
    // that happens from 2 upwards, so the end value reads "2.5".
    DOCount(label, 0, 2.5f, 1,
            [](float value) { return value < 2 ? std::optional<std::string>("few") : std::nullopt; });
    game.Step();
    EXPECT_EQ(label->GetText(), "few");
    game.Wait(1);
    EXPECT_EQ(label->GetText(), "2.5");
}

TEST_F(SceneExtensionsTest, ThePointerMeetsAPlaneOnEitherSideOfTheCamera) {
    const auto camera = game.Spawn<Camera>(
        "{position: [1, 2, 0], components: [{Camera: {orthographic: true, nearPlane: 1}}]}");
    game.MoveTo(Vector2(Screen::Size()) / 2.0f);

    // The ray runs from (1, 2, 0) along z. The first plane solves -z + 5 = 0, so z = 5. The second
    // gives z = -5, behind the camera, and still counts. The third is parallel to the ray and
    // never met, so the point on the near plane, z = 1, is returned.
    const std::pair<Plane, float> cases[] = {{{{0, 0, -1}, 5}, 5}, {{{0, 0, 1}, 5}, -5}, {{{0, 1, 0}, 5}, 1}};
    for (const auto& [plane, z] : cases) {
        EXPECT_LT(glm::distance(ScreenPointOnPlane(plane, camera), Vector3(1, 2, z)), 1e-4f) << z;
    }
}

TEST_F(SceneExtensionsTest, HoveringIsOverTheUiButOnlyATouchPressesIt) {
    using Quenloft::Helpers::PlayerInputHelper::IsPressedGUIElement;
    game.Spawn(
        "{rect: {}, components: [Canvas, GraphicRaycaster], children: [{name: Pad, components: [Image]}]}");
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;

    game.MoveTo(middle);
    EXPECT_TRUE(IsPointerOverUIObject());
    EXPECT_FALSE(IsPressedGUIElement());
    game.Press(middle);
    EXPECT_TRUE(IsPressedGUIElement());
    // The touch is still held here, but the corner is outside the pad, so what counts is where the
    // pointer is now.
    game.MoveTo({1, 1});
    EXPECT_FALSE(IsPressedGUIElement());
}

TEST_F(SceneExtensionsTest, TriggersAreResetAndActiveParticleSystemsRescaled) {
    const auto root = game.Spawn(R"(
        components:
          - ParticleSystem
          - Animator: {controller: {AnimatorController: {triggers: [Open, Shut], states: [{name: Idle}]}}}
        children:
          - {name: Shown, components: [ParticleSystem]}
          - {name: Hidden, active: false, components: [ParticleSystem]})");
    const auto animator = root->GetComponent<Animator>();
    animator->SetTrigger("Shut");
    ResetAllTriggers(animator);
    EXPECT_FALSE(animator->IsTriggerSet("Shut"));

    // The change spreads from the root to its children but passes over the inactive one.
    ChangeParticleScalingMode(root->GetComponent<ParticleSystem>(), ParticleScalingMode::Local);
    EXPECT_EQ(root->Child(0)->GetComponent<ParticleSystem>()->ScalingMode(), ParticleScalingMode::Local);
    EXPECT_NE(root->Child(1)->GetComponent<ParticleSystem>()->ScalingMode(), ParticleScalingMode::Local);
}
