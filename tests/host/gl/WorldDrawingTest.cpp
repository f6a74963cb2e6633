/*
 * Draws small scenes of cubes and quads off screen and compares single pixels with colours worked
 * out by hand, covering depth, layers, camera order, blending, batching, outlines, shadows,
 * command buffers and the lifetime of graphics copies. The fixture supplies a cube mesh, a fixed
 * camera and helpers that spawn more of both, so positions convert to pixels in one's head: a cube
 * at x = 1 spans columns 50 to 70. Most tests draw, change one thing and draw again. The last test
 * builds its own game, as it chooses how the graphics smooth edges.
 */
#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureArray.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "support/DrawnGame.h"

using namespace Engine;

namespace {

Bitmap OnePixel(Color color) {
    Bitmap pixels({1, 1});
    pixels.Set({0, 0}, color);
    return pixels;
}

/// Seen along z from z = -10, a unit is ten pixels and the origin is pixel (50, 50).
class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        // The mesh has to be written before a scene names it. It is 2 units wide, so at the origin
        // it covers pixels 40 to 60 both ways.
        game.Write("assets/cube.yaml", "Mesh: {parts: [{size: 2}]}");
        // This camera leaves out the FTUE layer, which lets tests put things there that only
        // another camera or a command buffer draws.
        camera = AddCamera("main: true, cullingMask: {except: FTUE}");
    }

    Ref<Camera> AddCamera(std::string_view fields) {
        return game.Spawn<Camera>(
            fmt::format("{{position: [0, 0, -10], components: [Camera: {{orthographic: true, nearPlane: 0, "
                        "farPlane: 20, {}}}]}}",
                        fields));
    }

    Ref<MeshRenderer> AddCube(Vector3 at, std::string_view color, std::string_view shader = "Unlit") {
        return game.Spawn<MeshRenderer>(fmt::format(R"(
            position: [{}, {}, {}]
            components:
              - MeshRenderer: {{mesh: cube, material: {{Material: {{shader: {}, color: "{}"}}}}}})",
                                                    at.x, at.y, at.z, shader, color));
    }

    DrawnGame game{{100, 100}};
    Ref<Camera> camera;
};

TEST_F(WorldDrawing, NearerThingsCoverFartherOnesAndAMirrorTurnsNothingInsideOut) {
    // A scale of -1 reverses the winding of the triangles. If the wrong sides were dropped, the
    // red cube would show its far side at z = 1, behind the green front at z = -0.5, and pixel
    // (55, 55) would be green.
    AddCube({0, 0, 0}, "#FF0000")->GetTransform()->SetLocalScale({-1, 1, 1});
    AddCube({1, 1, 0.5f}, "#00FF00");

    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {55, 55}, "#FF0000"));
    EXPECT_TRUE(Shows(picture, {65, 65}, "#00FF00"));
    EXPECT_TRUE(Shows(picture, {35, 35}, "#000000"));
}

TEST_F(WorldDrawing, AnOverlayCameraLiftsItsLayerAboveTheDarkeningButNotAboveOverlayCanvases) {
    AddCube({0, 0, 0}, "#FF0000");
    // The green cube covers columns 50 to 70 and lies farther away than the red one, so it can
    // only come out on top by being drawn in a later pass, not by its depth.
    AddCube({1, 0, 5}, "#00FF00")->GetObject()->SetLayer(Layers::Find("FTUE"));
    const Ref<Camera> overlay = AddCamera("overlay: true, cullingMask: FTUE");
    const auto darkening = game.Spawn<Canvas>(R"(
        rect: stretch
        components: [Canvas: {space: Camera, planeDistance: 1}, Image: {color: "#00000080"}])");
    darkening->SetCamera(camera);
    game.Spawn(R"(
        rect: stretch
        components: [Canvas]
        children: [{name: Bar, rect: {size: [100, 4]}, components: [Image: {color: "#0000FF"}]}])");
    // Half-transparent black leaves 127 of the red's 255, which is 7F. The overlay camera exists
    // already but adds nothing until it is in the stack.
    EXPECT_TRUE(Shows(game.Look(), {55, 55}, "#7F0000"));

    camera->AddToStack(overlay);
    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {45, 55}, "#7F0000"));
    EXPECT_TRUE(Shows(picture, {55, 55}, "#00FF00"));
    // The bar is 4 high and so covers rows 48 to 52; its canvas is drawn over the overlay camera's
    // green cube.
    EXPECT_TRUE(Shows(picture, {55, 50}, "#0000FF"));

    // The overlay is destroyed while still in the stack, so the camera has to cope with an entry
    // that is gone.
    DestroyNow(overlay);
    EXPECT_TRUE(Shows(game.Look(), {55, 55}, "#7F0000"));
}

TEST_F(WorldDrawing, TheCameraOfHighestPriorityCoversTheRest) {
    // The camera of higher priority is added first, so the order of creation cannot be what puts
    // it on top.
    const Ref<Camera> top = AddCamera("priority: 1, clearColor: '#0000FF'");
    AddCamera("clearColor: '#00FF00'");
    EXPECT_TRUE(Shows(game.Look(), {5, 5}, "#0000FF"));
    top->SetEnabled(false);
    EXPECT_TRUE(Shows(game.Look(), {5, 5}, "#00FF00"));
}

TEST_F(WorldDrawing, BlendedThingsGoBackToFrontAndHideBehindOpaqueOnes) {
    const auto front = AddCube({0, 0, 0}, "#FF000080", "Transparent");
    AddCube({0, 0, 3}, "#0000FF80", "Transparent");
    AddCube({1.5f, 0, -3}, "#00FF00");
    AddCube({-1.5f, 0, -3}, "#004000", "Additive");

    const Bitmap picture = game.Look();
    // Blue over black gives 000080; red at half strength over that halves the blue, giving 800040.
    // The other order would give 400080, which is what the change of queue below brings about.
    EXPECT_TRUE(Shows(picture, {50, 50}, "#800040"));
    // Column 57 lies under both the red cube and the nearer opaque green one, and none of the red
    // may show through.
    EXPECT_TRUE(Shows(picture, {57, 50}, "#00FF00"));
    // The additive cube covers columns 25 to 45 and adds its 004000 to the 800040 behind it.
    EXPECT_TRUE(Shows(picture, {42, 50}, "#804040"));

    // A lower queue is drawn earlier whatever the distance, so the nearer red cube now goes under
    // the blue one.
    front->OwnMaterial()->SetRenderQueue(RenderQueues::transparent - 1);
    EXPECT_TRUE(Shows(game.Look(), {50, 50}, "#400080"));
}

TEST_F(WorldDrawing, EqualMeshesShareACallWhateverTheirColoursAndHiddenOnesCostNothing) {
    AddCube({-3, 0, 0}, "#FF0000");
    game.Look();
    // The figures for one cube are the baseline, so the test does not depend on what else a frame
    // costs.
    const RenderStats one = Rendering::LastStats();

    AddCube({0, 0, 0}, "#00FF00");
    MaterialPropertyBlock block;
    block.SetColor(PropertyId("_Color"), {0, 0, 1, 1});
    AddCube({3, 0, 0}, "#00FF00")->SetPropertyBlock(block);
    // From here on nothing may be drawn: a cube of zero size, one switched off, one at columns 110
    // to 130, beyond the picture, and one wholly behind the camera at z = -10.
    AddCube({0, 3, 0}, "#FFFFFF")->GetTransform()->SetLocalScale(Vector3(0));
    AddCube({0, 3, 0}, "#FFFFFF")->SetEnabled(false);
    AddCube({7, 0, 0}, "#FFFFFF");
    AddCube({0, 0, -12}, "#FFFFFF");

    const Bitmap picture = game.Look();
    EXPECT_EQ(Rendering::LastStats().drawCalls, one.drawCalls);
    // Two more cubes are visible, each with six sides of two triangles. The call count stays equal
    // although one colour comes from a material and the other from a property block.
    EXPECT_EQ(Rendering::LastStats().triangles, one.triangles + 2 * 12);
    EXPECT_TRUE(Shows(picture, {20, 50}, "#FF0000"));
    EXPECT_TRUE(Shows(picture, {50, 50}, "#00FF00"));
    EXPECT_TRUE(Shows(picture, {80, 50}, "#0000FF"));
}

TEST_F(WorldDrawing, AnOutlineRingsTheVisiblePartOnly) {
    const auto outline = AddCube({0, 0, 0}, "#FF0000")->GetObject()->AddComponent<MeshOutline>();
    outline->SetColor({1, 1, 0, 1});
    // The width is given for a screen 1920 high, so this comes to 6 pixels in a picture 100 high.
    // The ring around the cube then covers columns 34 to 40 on the left, and column 32 stays
    // black.
    outline->SetWidth(6 * 1920 / 100.0f);
    // The blue cube stands in front and covers columns 55 to 75, hiding the red cube's right edge
    // at 60 and the ring beside it. Column 61 is therefore blue until the mode is changed to
    // Whole.
    AddCube({1.5f, 0, -6}, "#0000FF");

    const Bitmap picture = game.Look();
    EXPECT_TRUE(Shows(picture, {45, 50}, "#FF0000"));
    EXPECT_TRUE(Shows(picture, {38, 50}, "#FFFF00"));
    EXPECT_TRUE(Shows(picture, {45, 61}, "#FFFF00"));
    EXPECT_TRUE(Shows(picture, {32, 50}, "#000000"));
    EXPECT_TRUE(Shows(picture, {61, 50}, "#0000FF"));

    outline->SetMode(MeshOutline::Mode::Whole);
    EXPECT_TRUE(Shows(game.Look(), {61, 50}, "#FFFF00"));
    outline->SetEnabled(false);
    EXPECT_TRUE(Shows(game.Look(), {38, 50}, "#000000"));
}

TEST_F(WorldDrawing, ShadowsFallOnTheFloorAndFromFlyersOnWhatStandsButNeverOnTheCastersOwnTop) {
    // Seen from straight above, x still runs to the right, at ten pixels to the unit.
    camera->GetTransform()->SetPosition({0, 10, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    // The light falls at 45 degrees towards +x, so a shadow moves one unit along x for each unit
    // of height. The crate is 0.8 high and ends at x = 1; its shadow reaches x = 1.8, column 68,
    // where the soft edge is checked. Column 63 is in full shadow and column 35 is on the lit
    // side.
    game.Spawn(R"(
        children:
          - name: Sun
            rotation: [45, 90, 0]
            components:
              - Light: {intensity: 0, skyColor: "#FFFFFF", shadowColor: "#00000080", shadowSoftness: 0.3}
          - {name: Floor, components: [MeshRenderer: {mesh: {Mesh: {parts: [{shape: Quad, size: 20}]}}}]}
          - {name: Crate, position: [0, 0.4, 0], scale: [1, 0.4, 1], components: [MeshRenderer: {mesh: cube, castsShadow: true}]})");

    const Bitmap picture = game.Look();
    // This is the crate's own top, which must not be darkened by the crate itself.
    EXPECT_TRUE(Shows(picture, {50, 50}, "#FFFFFF"));
    EXPECT_TRUE(Shows(picture, {63, 50}, "#7F7F7F"));
    EXPECT_TRUE(Shows(picture, {68, 50}, "#C8C8C8", 35)) << "the soft edge";
    EXPECT_TRUE(Shows(picture, {35, 50}, "#FFFFFF"));

    // The flyer is 2 units above the crate's top, so its shadow moves from x = -2 to x = 0 and
    // lands on the crate. The flyer itself covers columns 20 to 40 and does not hide the pixel
    // being read.
    const Ref<SceneObject> flyer = game.Spawn(
        "{position: [-2, 2.8, 0], scale: [1, 0.1, 1], components: [MeshRenderer: {mesh: cube, castsShadow: "
        "true}]}");
    EXPECT_TRUE(Shows(game.Look(), {50, 50}, "#A0A0A0", 20));
    flyer->GetTransform()->SetLocalScale(Vector3(0));
    EXPECT_TRUE(Shows(game.Look(), {50, 50}, "#FFFFFF"));
}

TEST_F(WorldDrawing, APartWithItsOwnColourIgnoresTheMaterials) {
    game.Spawn(R"(
        components:
          - MeshRenderer:
              material: {Material: {shader: Unlit, color: "#FF0000"}}
              mesh:
                Mesh:
                  parts:
                    - {position: [-2, 0, 0]}
                    - {color: "#808080"}
                    - {position: [2, 0, 0], color: "#808080", tinted: true})");

    const Bitmap picture = game.Look();
    // The part without a colour takes the material's red, the one with a colour keeps its grey,
    // and the tinted one multiplies the two: 80 of red and nothing of green or blue.
    EXPECT_TRUE(Shows(picture, {30, 50}, "#FF0000"));
    EXPECT_TRUE(Shows(picture, {50, 50}, "#808080"));
    EXPECT_TRUE(Shows(picture, {70, 50}, "#800000"));
}

TEST_F(WorldDrawing, ACommandBufferFillsDepthAndNormalTextures) {
    using Format = RenderTexture::Format;
    // The cube's front is 5 units from the camera and the far plane 20, a depth of 0.25 or 40 in
    // red; the cleared depth is 1, or FF. A pass that is not found draws nothing, so the cleared
    // value stays everywhere. In the last case 0.5 plus the quarter of white makes C0.
    const struct {
        Format format;
        std::string_view shader, pass, onCube, beside;
    } cases[] = {
        {Format::Depth, "Legacy Shaders/VertexLit", "ShadowCaster", "#400000", "#FF0000"},
        {Format::Depth, "Legacy Shaders/VertexLit", "Missing", "#FF0000", "#FF0000"},
        // The fine part of the distance, in alpha, is 3/4: the rest lets white through.
        {Format::Rgba8, "Hidden/Internal-DepthNormalsTexture", "DepthNormals", "#C0C07F", "#8080FF"},
    };

    // The cube is a quarter of the way to the far plane, on a layer that the camera itself does not draw.
    const auto cube = AddCube({0, 0, -4}, "#FFFFFF");
    cube->GetObject()->SetLayer(Layers::Find("FTUE"));
    // The quad is turned to face the camera and fills the picture. It names no texture of its own,
    // so it shows the one that the command buffer sets under the shared texture property.
    game.Spawn(R"(
        rotation: [-90, 0, 0]
        components:
          - MeshRenderer: {mesh: {Mesh: {parts: [{shape: Quad, size: 10}]}}, material: {Material: {shader: Unlit}}})");

    for (const auto& [format, shader, pass, onCube, beside] : cases) {
        const auto material = CreateAsset<Material>(*Shader::Find(shader));
        const auto buffer = std::make_shared<CommandBuffer>("Depth");
        // The order matters: the target must exist and be set before the clear and the draw, or
        // those would go elsewhere.
        buffer->GetTemporaryTarget(ShaderProperties::texture, camera->PixelSize(), format);
        buffer->SetRenderTarget(ShaderProperties::texture);
        buffer->ClearRenderTarget({0.5f, 0.5f, 1, 1});
        buffer->DrawRenderer(cube, material, material->GetShader().FindPass(pass));
        buffer->ReleaseTemporaryTarget(ShaderProperties::texture);
        camera->AddCommandBuffer(buffer);

        const Bitmap picture = game.Look();
        EXPECT_TRUE(Shows(picture, {50, 50}, onCube)) << pass;
        EXPECT_TRUE(Shows(picture, {20, 50}, beside)) << pass;
        // Each buffer is removed before the next case, so the cases cannot mix, and the last check
        // can show that the quad is plain white again.
        camera->RemoveCommandBuffer(buffer);
    }
    EXPECT_TRUE(Shows(game.Look(), {50, 50}, "#FFFFFF"));
}

TEST_F(WorldDrawing, ChangedTexturesAndMeshesShowAndTheirCopiesGoWithThem) {
    const auto cube = AddCube({0, 0, 0}, "#FFFFFF");
    auto array = CreateAsset<TextureArray>(Vector2Int(1, 1), 2, TextureFormat::Rgba8);
    // Slice 1 is filled and chosen, not slice 0, so a slice number that was ignored would show up
    // as a wrong colour.
    array->SetSlice(1, OnePixel({0, 1, 0, 1}));
    cube->OwnMaterial()->Properties().SetTexture(ShaderProperties::texture, array);
    cube->OwnMaterial()->Properties().SetFloat(ShaderProperties::slice, 1);
    // A new mesh is made from the cube's data, so the later change of size does not touch the
    // shared cube asset.
    auto mesh = CreateAsset<Mesh>(cube->GetMesh()->Data());
    cube->SetMesh(mesh);
    EXPECT_TRUE(Shows(game.Look(), {50, 50}, "#00FF00"));

    array->SetSlice(1, OnePixel({0, 0, 1, 1}));
    mesh->SetData(MeshPart{.size = Vector3(6)}.Build());
    // Column 75 lies outside the old cube, which ended at 60, and inside the new one, which ends
    // at 80; one pixel thus proves both changes.
    EXPECT_TRUE(Shows(game.Look(), {75, 50}, "#0000FF"));
    EXPECT_EQ(game.graphics->CopyCount(), 2);

    // Both references here and the cube itself have to be gone before the texture and the mesh can
    // be freed. The count is read after one more drawing.
    array = nullptr;
    mesh = nullptr;
    Destroy(cube);
    game.Look();
    EXPECT_EQ(game.graphics->CopyCount(), 0);
}

TEST_F(WorldDrawing, ARelaunchDrawsItsOwnAssets) {
    AddCube({0, 0, 0}, "#FF0000");
    EXPECT_TRUE(Shows(game.Look(), {75, 50}, "#000000"));

    game.Write("assets/cube.yaml", "Mesh: {parts: [{size: 6}]}");
    game.Relaunch();
    AddCamera("main: true");
    AddCube({0, 0, 0}, "#00FF00");
    EXPECT_TRUE(Shows(game.Look(), {75, 50}, "#00FF00"));
    // One copy means that the new mesh has its own and that the mesh from before the relaunch has
    // left none behind.
    EXPECT_EQ(game.graphics->CopyCount(), 1);
}

TEST_F(WorldDrawing, FramesAreDrawnOnlyWhileSwitchedOnAndAtAnySize) {
    AddCube({0, 0, 0}, "#FF0000");
    game.Step();
    // A plain step draws nothing while rendering is off, so there are no pixels to read.
    EXPECT_TRUE(game.graphics->ReadPixels().bytes.empty());

    Rendering::SetEnabled(true);
    for (const Vector2Int& size : {Vector2Int(1, 1), Vector2Int(4000, 100)}) {
        Screen::SetSize(size);
        game.Step();
        EXPECT_EQ(game.graphics->ReadPixels().size, size);
    }
    // The last size keeps the height of 100 and with it the scale, so the cube is still in the
    // middle, now at column 2000.
    EXPECT_TRUE(Shows(game.graphics->ReadPixels(), {2000, 50}, "#FF0000"));
}

TEST(AntiAliasing, EitherMethodSoftensASlantedEdge) {
    for (const AntiAliasing method : {AntiAliasing::Multisampling, AntiAliasing::EdgeFilter}) {
        const auto graphics = std::make_shared<OffscreenGraphics>(method);
        TestGame game;
        // The graphics and the screen size are settings of the host, so they are set before the
        // relaunch that puts them to use.
        game.Settings().host.graphics = graphics;
        game.Settings().screenSize = {100, 100};
        game.Relaunch();
        game.Spawn(R"(
            children:
              - {name: Eye, position: [0, 0, -10], components: [Camera]}
              - name: Tile
                rotation: [0, 0, 20]
                components: [MeshRenderer: {mesh: {Mesh: {parts: [{size: 4}]}}, material: {Material: {shader: Unlit}}}])");
        game.Step();

        const Bitmap picture = graphics->ReadPixels();
        const auto isBlend = [](uint8_t value) { return value > 30 && value < 225; };
        // The bytes are counted, not the pixels. A grey pixel on the edge between white and black
        // counts three times, once for each colour channel, so the limit stands for 60 blended
        // pixels.
        EXPECT_GT(std::ranges::count_if(picture.bytes, isBlend), 3 * 60) << static_cast<int>(method);
        // The middle of the tile must stay pure white: only edges may be softened.
        EXPECT_TRUE(Shows(picture, {50, 50}, "#FFFFFF"));
    }
}

}  // namespace
