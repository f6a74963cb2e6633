#include "core/RegisterTypes.h"
#include "core/gui/CustomDepthTextureRenderer.h"
#include "support/DrawnGame.h"

using namespace Engine;

TEST(CustomDepthTextureDrawing, ShadersReadBothTexturesWithOnlyTheChosenRenderersInThem) {
    // A unit is ten pixels. The cubes' faces are a quarter of the way to the far plane, on a layer that the
    // camera does not draw; all that it shows is a screen of one of the two textures.
    DrawnGame game({100, 100}, &Core::RegisterTypes);
    game.Write("assets/cube.yaml", "Mesh: {parts: [{size: 2}]}");
    const auto screen = game.Spawn<Renderer>(R"(
        components:
          - CustomDepthTextureRenderer: {depthTextureMode: [Depth, DepthNormals], initialRenderers: [Chosen]}
        children:
          - name: Screen
            rotation: [-90, 0, 0]
            components:
              - MeshRenderer: {mesh: {Mesh: {parts: [{shape: Quad, size: 10}]}}, material: {Material: {shader: Unlit}}}
          - name: Eye
            position: [0, 0, -10]
            components: [Camera: {main: true, orthographic: true, nearPlane: 0, farPlane: 20, cullingMask: Default}]
          - {name: Chosen, layer: FTUE, position: [0, 0, -4], components: [MeshRenderer: {mesh: cube}]}
          - {name: Other, layer: FTUE, position: [-3, 0, -4], components: [MeshRenderer: {mesh: cube}]})");
    game.Look();

    const struct {
        std::string_view name, onChosen, onOther;
    } cases[] = {
        {"_CustomCameraDepthTexture", "#400000", "#FF0000"},
        // The fine part of the distance, in alpha, is 3/4: the rest lets white through.
        {"_CustomCameraDepthNormalsTexture", "#C0C07F", "#8080FF"},
    };
    for (const auto& [name, onChosen, onOther] : cases) {
        screen->OwnMaterial()->Properties().SetTexture(ShaderProperties::texture,
                                                       Shader::GlobalTexture(PropertyId(name)));
        const Bitmap picture = game.Look();
        EXPECT_TRUE(Shows(picture, {50, 50}, onChosen)) << name;
        EXPECT_TRUE(Shows(picture, {20, 50}, onOther)) << name;
    }
}
