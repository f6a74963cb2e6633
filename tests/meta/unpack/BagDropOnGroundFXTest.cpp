/*
 * Tests the effect of a bag landing: PlayAnim sets the shadow to its starting scale and opacity,
 * emits the dust and plays a thud at once, then the shadow animates to its final state. The same
 * checks run with and without a renderer on the shadow, because the scale has to animate even when
 * there is no material to darken.
 */
#include "meta/unpack/BagDropOnGroundFX.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "meta/unpack/UnpackFixture.h"

using namespace Engine;
using VantorGames::UnpackAnimation::BagDropOnGroundFX;

namespace {

class BagDropOnGroundFXTest : public testing::Test {
protected:
    // Matches the file name without its extension and counts repeats, so a thud played twice would
    // be noticed.
    int DropSounds() const {
        return static_cast<int>(std::ranges::count_if(
            game.sound->played, [](const Sound& sound) { return sound.file.stem() == "ui-drop-box"; }));
    }

    UnpackGame game;
};

}  // namespace

TEST_F(BagDropOnGroundFXTest, TheShadowGrowsAndDarkensWhileTheDustSpiralsOutWithAThud) {
    const struct {
        const char* name;
        const char* shadow;
    } cases[] = {
        {"with a renderer", "{name: Shadow, components: [MeshRenderer: {material: {Material: {}}}]}"},
        {"without one", "{name: Shadow}"},
    };
    for (const auto& [name, shadow] : cases) {
        // Both cases share one game, so the sound of the first would otherwise be counted in the
        // second.
        game.sound->played.clear();
        const auto landing = game.Spawn<BagDropOnGroundFX>(fmt::format(R"(
            components:
              - BagDropOnGroundFX:
                  originalBagShadowUniformScale: 0.5
                  destinationBagShadowUniformScale: 2
                  bagShadowTransform: Shadow
                  openBagVFX: Dust
            children:
              - {}
              - name: Dust
                components:
                  - ParticleSystem
                  - SpiralShapeParticleEmitter: {{spiralDotParticle: ., particleClusters: [{{delayTime: 0}}]}}
        )",
                                                                       shadow));
        const Ref<Transform> shadowTransform = landing->GetObject()->Find("Shadow")->GetTransform();
        const auto renderer = shadowTransform->GetObject()->GetComponent<MeshRenderer>();

        landing->PlayAnim();
        // Checked before any time passes: the starting values must be applied by PlayAnim itself
        // and not by the first animated frame.
        EXPECT_EQ(shadowTransform->LocalScale(), Vector3(0.5f)) << name;
        if (renderer) {
            EXPECT_FLOAT_EQ(renderer->OwnMaterial()->GetColor().a, 0.2f) << name;
        }
        // The only cluster has no delay, so its particles exist already in the frame of the call.
        EXPECT_EQ(landing->GetObject()->Find("Dust")->GetComponent<ParticleSystem>()->Particles().size(), 10u)
            << name;
        EXPECT_EQ(DropSounds(), 1) << name;

        // Long enough for the animation to finish, as the scale is compared exactly with its
        // destination of 2.
        game.Wait(0.6f);
        EXPECT_EQ(shadowTransform->LocalScale(), Vector3(2)) << name;
        if (renderer) {
            EXPECT_FLOAT_EQ(renderer->OwnMaterial()->GetColor().a, 0.7f) << name;
        }
    }
}
