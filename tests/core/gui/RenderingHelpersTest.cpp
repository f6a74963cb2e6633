/*
 * Exercises rendering helpers on small scenes and reads the outcome from the engine's own objects:
 * the shader of an image's material, a renderer's property block, a global texture or a camera's
 * command buffers. The tests share a fixture but no scene, so each builds what it needs. Much of
 * the checking is about undoing and repeating: a material comes back, a newer value replaces an
 * older one, a second request builds nothing new, and a disabled component leaves nothing on the
 * camera.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/gui/CustomDepthTextureRenderer.h"
#include "core/gui/GrayscaleUI.h"
#include "core/gui/MaterialPropertySetter.h"
#include "core/gui/TextureArraySO.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Image.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::Optimizations::MaterialPropertySetter;

namespace {

class RenderingHelpersTest : public testing::Test {
protected:
    // Puts a square of one colour among the game's files as art/name.svg, so that content can
    // refer to it as a texture of known size and pixels.
    void WriteSquare(const std::string& name, int size, std::string_view color) {
        game.Write("art/" + name + ".svg",
                   fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}'>"
                               "<rect width='{0}' height='{0}' fill='{1}'/></svg>",
                               size, color));
    }

    // Lists the renderers in the order of their draw commands and passes over commands of other
    // kinds. Each name is followed by a blank, hence the blank at the end of the expected strings.
    static std::string DrawnNames(const CommandBuffer& buffer) {
        std::string names;
        for (const CommandBuffer::Command& command : buffer.Commands()) {
            if (const auto* draw = std::get_if<CommandBuffer::Draw>(&command)) {
                names += draw->renderer->Name() + " ";
            }
        }
        return names;
    }

    TestGame game{&Core::RegisterTypes};
};

}  // namespace

TEST_F(RenderingHelpersTest, GreyingSparesTheExcludedAndGivesEachItsMaterialBack) {
    const auto grayscale = game.Spawn<GrayscaleUI>(R"(
        active: false
        rect: {}
        components: [Image, GrayscaleUI: {grayscaleMat: materials/grayscale, excludeList: [Spared]}]
        children:
          - {name: Spared, components: [Image]}
          - {name: Gone, components: [Image]}
          - {name: Shiny, active: false, components: [Image]})");
    // The root is inactive and so is Shiny, so without IncludeInactive they would be missing. The
    // order is the root, Spared, Gone, Shiny.
    const auto images = grayscale->GetComponentsInChildren<Image>(Search::IncludeInactive);
    // A shader other than the default lets the end of the test tell a restored material from a
    // merely reset one.
    images[3]->SetMaterial(CreateAsset<Material>(*Shader::Find("UIShine")));
    // Leaves out the third image, which is destroyed before the second call.
    const auto shaders = [&] {
        return fmt::format("{} {} {}", images[0]->GetMaterial()->GetShader().name,
                           images[1]->GetMaterial()->GetShader().name,
                           images[3]->GetMaterial()->GetShader().name);
    };

    // Greyscale is asked for while the panel is still inactive, and must be in place once it is
    // active. The inactive child turns grey as well.
    grayscale->SetGrayscale(true);
    grayscale->GetObject()->SetActive(true);
    EXPECT_EQ(shaders(), "UIGrey UI UIGrey");

    // One of the greyed images is gone by the time the materials are given back, which must not
    // keep the others from getting theirs.
    DestroyNow(images[2]);
    grayscale->SetGrayscale(false);
    EXPECT_EQ(shaders(), "UI UI UIShine");
}

TEST_F(RenderingHelpersTest, ASetterKeepsTheLatestValueOfEachPropertyAndSoDoesItsCopy) {
    const auto setter = game.Spawn<MaterialPropertySetter>(R"(
        components:
          - MeshRenderer
          - MaterialPropertySetter:
              materialProperties:
                - {propertyName: _Glossiness, type: Range, floatValue: 0.25}
                - {propertyName: _Color, colorValue: "#FF0000"}
                - {propertyName: _MainTex_ST, type: Vector, vectorValue: [1, 2, 3, 4]}
                - {propertyName: _MainTex, type: Texture, texture: art/ui/pill.svg})");
    EXPECT_EQ(setter->GetMeshRenderer()->PropertyBlock().FindFloat(ShaderProperties::gloss), 0.25f);

    // Replaces the entry of the same property although its type was Range and is now Float. The
    // count stays at 4, and the new entry stands last where the old one stood first.
    setter->UpdateProperties(
        {{MaterialPropertySetter::PropertyType::Float, ShaderProperties::gloss, nullptr, 0.75f, {}, {}}});
    EXPECT_EQ(setter->MaterialProperties().size(), 4u);
    EXPECT_EQ(setter->MaterialProperties().back().floatValue, 0.75f);

    // The copy has a renderer of its own, so the values must be applied to that one too, the
    // updated 0.75 included and not the 0.25 from the content.
    for (const auto each : {setter, Instantiate(setter)}) {
        const MaterialPropertyBlock& block = each->GetMeshRenderer()->PropertyBlock();
        EXPECT_EQ(block.FindFloat(ShaderProperties::gloss), 0.75f);
        EXPECT_EQ(block.FindColor(ShaderProperties::color), Color(1, 0, 0, 1));
        EXPECT_EQ(block.FindVector(ShaderProperties::tiling), Vector4(1, 2, 3, 4));
        EXPECT_TRUE(block.FindTexture(ShaderProperties::texture));
    }
}

// The call is named in YAML with its argument as a mapping, and runs when the object is enabled.
// The colour is therefore there right after spawning, with no frame in between.
TEST_F(RenderingHelpersTest, AnEventInContentCanUpdateAProperty) {
    const auto renderer = game.Spawn<MeshRenderer>(R"(
        components:
          - MeshRenderer
          - MaterialPropertySetter
          - EngineLifecycleEvent:
              onEnableEvent: {target: ., call: UpdateProperty, with: {propertyName: _Color, colorValue: "#FF0000"}})");
    EXPECT_EQ(renderer->PropertyBlock().FindColor(ShaderProperties::color), Color(1, 0, 0, 1));
}

TEST_F(RenderingHelpersTest, ATextureArrayIsBuiltOnceFromEqualTexturesAndPublished) {
    WriteSquare("red", 4, "#FF0000");
    WriteSquare("blue", 4, "#0000FF");
    WriteSquare("small", 2, "#0000FF");
    // With no extra fields the text ends in a comma before the brace, which a YAML flow mapping
    // allows.
    const auto author = [&](const std::string& name, const std::string& fields) {
        return game.Author<TextureArraySO>(name, "TextureArraySO: {propertyName: _Tiles, " + fields + "}");
    };

    EXPECT_ANY_THROW(author("empty", "")->GetTextureArray());
    EXPECT_TRUE(LogWatch::TakeError("TextureArray need at least 1 texture."));
    // The textures measure 2 and 4 pixels, and the layers of one array must be equal in size.
    EXPECT_ANY_THROW(author("uneven", "textureArray: [art/small.svg, art/red.svg]")->GetTextureArray());
    author("private", "textureArray: [art/red.svg], globalSetting: false")->GetTextureArray();
    // Has to come before the array below is built, since that one is published under the same
    // name. Up to here two builds have failed and one has globalSetting off, so nothing may be
    // published.
    EXPECT_FALSE(Shader::GlobalTexture(PropertyId("_Tiles")));

    const auto tiles = author("tiles", "textureArray: [art/red.svg, art/blue.svg], textureWrapMode: Repeat");
    const Ref<TextureArray> array = tiles->GetTextureArray();
    EXPECT_EQ(array->Size(), Vector2Int(4, 4));
    // The layers lie one above the other in the pixels. With 4 rows to a layer, row 5 is row 1 of
    // the second, blue texture.
    EXPECT_EQ(array->Pixels().At({1, 1}), Color(1, 0, 0, 1));
    EXPECT_EQ(array->Pixels().At({1, 5}), Color(0, 0, 1, 1));
    EXPECT_EQ(array->GetSampling().wrap, TextureWrap::Repeat);
    EXPECT_EQ(Shader::GlobalTexture(PropertyId("_Tiles")).Id(), array.Id());
    // The same identity shows that the second request returns the first array instead of building
    // another.
    EXPECT_EQ(tiles->GetTextureArray().Id(), array.Id());
}

// The list is given out of order. Late lies at the camera's own position and would come first by
// distance, but its queue of 2450 puts it behind Near at 3 and Far at 9. Glass, with a queue of
// 2500, is left out.
TEST_F(RenderingHelpersTest, DepthIsDrawnByQueueThenByDistanceAndOnlyWhileEnabled) {
    const auto depth = game.Spawn<CustomDepthTextureRenderer>(R"(
        components:
          - CustomDepthTextureRenderer: {depthTextureMode: Depth, initialRenderers: [Late, Far, Glass, Near]}
        children:
          - {name: Eye, components: [Camera: {main: true}]}
          - {name: Late, components: [MeshRenderer: {material: {Material: {renderQueue: 2450}}}]}
          - {name: Glass, components: [MeshRenderer: {material: {Material: {renderQueue: 2500}}}]}
          - {name: Far, position: [0, 0, 9], components: [MeshRenderer]}
          - {name: Near, position: [0, 0, 3], components: [MeshRenderer]})");
    // A reference to the camera's own list, so the later checks see buffers come and go without
    // asking again.
    const auto& buffers = Camera::Main()->CommandBuffers();
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_EQ(DrawnNames(*buffers[0]), "Near Far Late ");

    DestroyNow(depth->GetObject()->Find("Near"));
    // Adding a renderer rebuilds the order without the destroyed one, and must replace the buffer
    // on the camera, not add a second.
    depth->OnAddRenderer(game.Spawn<MeshRenderer>("{name: New, components: [MeshRenderer]}"));
    ASSERT_EQ(buffers.size(), 1u);
    EXPECT_EQ(DrawnNames(*buffers[0]), "New Far Late ");

    depth->SetEnabled(false);
    // A refresh while disabled must not put the buffer back.
    depth->RefreshCommandBuffer();
    EXPECT_TRUE(buffers.empty());
    depth->SetEnabled(true);
    EXPECT_EQ(buffers.size(), 1u);
    // Destroys the component alone. The camera is a child of its object and has to live on for the
    // list to be read.
    DestroyNow(depth);
    EXPECT_TRUE(buffers.empty());
}
