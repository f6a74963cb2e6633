/*
 * Checks how a material takes values from another one, refuses bad data, and is copied for a
 * single renderer.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

TEST(Material, BuildsOnAnotherValueByValue) {
    TestGame game;
    game.Write("assets/glass.yaml", "Material: {shader: LitTransparent, color: [1, 1, 1, 0.5], gloss: 1}");
    const auto material = game.Author<Material>("red", "{from: glass, Material: {color: [1, 0, 0, 1]}}");

    // The colour is replaced whole, alpha included, while the gloss and the transparent queue
    // still come from the glass.
    EXPECT_EQ(material->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(material->Properties().FindFloat(PropertyId("_Glossiness")), 1);
    EXPECT_EQ(material->RenderQueue(), RenderQueues::transparent);

    EXPECT_THROW(game.Author<Material>("a", "Material: {shader: Velvet}"), DataError);
    // A misspelt key is an error and is not passed over.
    EXPECT_THROW(game.Author<Material>("b", "Material: {colour: [1, 0, 0, 1]}"), DataError);
}

TEST(Material, ARenderersOwnIsCopiedOnceAndGoesWithIt) {
    TestGame game;
    const auto shared = game.Author<Material>("plain", "Material: {shader: Unlit, renderQueue: 2450}");
    const auto renderer = game.Spawn<MeshRenderer>("components: [MeshRenderer: {material: plain}]");

    const Ref<Material> own = renderer->OwnMaterial();
    own->SetColor(Color::Black());
    // Asking again gives the same copy, so earlier changes to it are kept.
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(own->RenderQueue(), 2450);
    EXPECT_EQ(shared->GetColor(), Color::White());

    Destroy(renderer);
    // Destroy leaves the removal to the step, after which the reference to the copy tests as
    // false.
    game.Step();
    EXPECT_FALSE(own);
}

}  // namespace
