/*
 * Checks how the meshes of a canvas are gathered into batches: when squares share one, and when
 * textures, shaders, masks or clipping force a new one. Swatches is a graphic that draws whatever
 * brushes a test gives it and counts its mesh fills. The tests build an overlay on a screen of
 * 1000 x 1000, ask for the draw list and compare its batches, vertices and indices with the
 * expected ones.
 */
#include "CanvasFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectMask.h"

using namespace Engine;

namespace {

using Bytes = std::array<uint8_t, 4>;

/// One square for each of its brushes.
class Swatches : public Graphic {
public:
    std::vector<CanvasBrush> brushes;
    // Counts mesh fills, to tell a real rebuild from a mere change of colour or place.
    int fillCount = 0;

protected:
    void FillMesh(CanvasMesh& mesh) override {
        ++fillCount;
        for (const CanvasBrush& brush : brushes) {
            mesh.AddRect(GetRectTransform()->GetRect(), {{0, 0}, {1, 1}}, brush);
        }
    }
};

class CanvasBatcherTest : public CanvasFixture {
protected:
    // The type is handed to the fixture's constructor because the game, which that constructor
    // builds, needs it registered.
    CanvasBatcherTest() : CanvasFixture([](TypeRegistry& types) { types.Add<Swatches>(); }) {}

    Ref<Swatches> AddSwatches(std::vector<CanvasBrush> brushes) {
        const auto swatches = SceneObject::CreateRect("Swatches", root)->AddComponent<Swatches>();
        // Setting the brushes after the component is added is early enough, as the mesh is not
        // filled before the first draw.
        swatches->brushes = std::move(brushes);
        return swatches;
    }

    /// Each batch as its role and mask depth.
    static std::string MaskSteps() {
        std::string steps;
        for (const CanvasBatch& batch : Drawn().batches) {
            // Indexed by the numeric value of the mask role, so the names must stand in the order
            // of that enum.
            const char* roles[] = {"draw", "push", "pop"};
            steps += fmt::format("{}{} ", roles[static_cast<int>(batch.maskRole)], batch.maskDepth);
        }
        return steps;
    }
};

TEST_F(CanvasBatcherTest, EveryTriangleReadsItsOwnTextureWhenTheSlotsRunOut) {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<CanvasBrush> brushes;
    for (int i = 0; i < 10; ++i) {
        textures.push_back(CreateAsset<Texture>(Bitmap({1, 1}, TextureFormat::R8)));
        // Each new texture is followed by a square with none and one with the very first texture.
        // The first one must therefore stay reachable, or be bound again, after the slots have run
        // out.
        brushes.insert(brushes.end(), {{.texture = textures.back()}, {}, {.texture = textures.front()}});
    }
    Overlay("");
    AddSwatches(brushes);

    const CanvasDrawList list = Drawn();
    EXPECT_EQ(list.batches.size(), 2U);
    int index = 0;
    for (const CanvasBatch& batch : list.batches) {
        EXPECT_EQ(batch.firstIndex, index);
        for (; index < batch.firstIndex + batch.indexCount; ++index) {
            const CanvasVertex& vertex = list.vertices.at(list.indices.at(index));
            // Each square has six indices and the squares keep their order, so index / 6 finds the
            // brush: index 13 belongs to brush 2. The slot must be looked up in the batch that
            // owns the index.
            EXPECT_EQ(batch.textures.at(vertex.textureSlot), brushes.at(index / 6).texture) << index;
        }
    }
    // Ten rounds of three squares with six indices each; this also shows that the batches leave no
    // gap.
    EXPECT_EQ(index, 180);
}

TEST_F(CanvasBatcherTest, GreyStaysInTheBatchAndOnlyAnotherShaderBreaksIt) {
    Overlay("{name: Before, components: [Image]}");
    const auto swatches = AddSwatches({{}, {.isGlyph = true}});
    AddSwatches({{.isGlyph = true}});
    const Ref<Material> own = swatches->GetMaterial();

    swatches->SetMaterial(game.Author<Material>("grey", "Material: {shader: UIGrey}"));
    // Grey is carried by each vertex's paint instead of by a separate batch, so four squares still
    // share one.
    EXPECT_EQ(Drawn().batches.size(), 1U);
    const CanvasPaint paints[] = {CanvasPaint::Picture, CanvasPaint::GreyPicture, CanvasPaint::GreyGlyph,
                                  CanvasPaint::Glyph};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Drawn().vertices.at(i * 4).paint, paints[i]) << i;
    }

    // The graphic is the only holder of this copy.
    swatches->SetMaterial(Instantiate(game.Author<Material>("shine", "Material: {shader: UIShine}")));
    // The graphic in the middle has its own shader, which cuts the canvas into before, shine and
    // after.
    ASSERT_EQ(Drawn().batches.size(), 3U);
    EXPECT_EQ(Drawn().batches[1].material->GetShader().name, "UIShine");

    swatches->SetMaterial(own);
    ASSERT_EQ(Drawn().batches.size(), 1U);
    EXPECT_FALSE(Drawn().batches[0].material);
}

TEST_F(CanvasBatcherTest, ColourAndMovementNeedNoNewMesh) {
    Overlay("");
    const auto swatches =
        AddSwatches({{.color = {1, 1, 0.5f, 1}}, {.color = {0, 1, 1, 1}, .takesColor = false}});
    game.Step();
    EXPECT_EQ(swatches->fillCount, 0) << "nothing was drawn yet";
    Drawn();

    swatches->SetColor({1, 0.2f, 0.8f, 0.8f});
    swatches->SetTint({0.4f, 1, 1, 0.5f});
    swatches->GetRectTransform()->SetAnchoredPosition({100, 0});
    // Brush, colour and tint are multiplied. Red is 1 * 1 * 0.4 = 0.4, or 102, and green 1 * 0.2 *
    // 1 = 0.2, or 51. The second brush takes no colour, but still takes the alpha of 0.8 * 0.5.
    EXPECT_EQ(Drawn().vertices.front().color, (Bytes{102, 51, 102, 102}));
    EXPECT_EQ(Drawn().vertices.back().color, (Bytes{0, 255, 255, 102}));
    EXPECT_TRUE(IsNear(BoundsOf(Drawn()), {{550, 450}, {650, 550}}));
    EXPECT_EQ(swatches->fillCount, 1);

    swatches->GetRectTransform()->SetSizeDelta({40, 40});
    EXPECT_TRUE(IsNear(BoundsOf(Drawn()), {{580, 480}, {620, 520}}));

    // A resize while the graphic is disabled must not be lost when it is enabled again.
    swatches->SetEnabled(false);
    swatches->GetRectTransform()->SetSizeDelta({20, 20});
    swatches->SetEnabled(true);
    EXPECT_TRUE(IsNear(BoundsOf(Drawn()), {{590, 490}, {610, 510}}));
}

TEST_F(CanvasBatcherTest, MasksNestAndCostNothingWhenEmpty) {
    Overlay(R"({name: Outer, components: [Image, Mask], children: [
                  {name: Inner, components: [Image: {color: "#00000000"}, Mask: {showGraphic: false}],
                   children: [{name: Leaf, components: [Image]}]},
                  {name: Beside, components: [Image]}]},
               {name: After, components: [Image]})");
    const auto leaf = root->Find("Outer/Inner/Leaf");
    // A push is drawn at the depth outside the mask and a pop at the depth inside it. Inner hides
    // its own picture, so it adds a push and a pop but no draw.
    EXPECT_EQ(MaskSteps(), "draw0 push0 push1 draw2 pop2 draw1 pop1 draw0 ");

    leaf->SetActive(false);
    // With nothing left to draw inside it, the inner mask drops its push and pop altogether.
    EXPECT_EQ(MaskSteps(), "draw0 push0 draw1 pop1 draw0 ");

    root->Find("Outer/Beside")->SetActive(false);
    EXPECT_EQ(MaskSteps(), "draw0 ");
    // Without the mask between them, Outer and After share one batch of two squares.
    EXPECT_EQ(Drawn().indices.size(), 12U);
}

TEST_F(CanvasBatcherTest, RectMasksIntersectInPixelsAndCullWhatIsOutside) {
    Overlay(R"({name: Outer, scale: 2, components: [RectMask], children: [
                  {name: Inner, rect: {position: [50, 0]}, components: [RectMask], children: [
                     {name: Cut, components: [Image]}, {name: Culled, rect: {position: [60, 0]}, components: [Image]}]}]},
               {name: After, components: [Image]})");
    The<RectMask>("Outer")->SetPadding({0, 10, 0, 20});

    const CanvasDrawList list = Drawn();
    ASSERT_EQ(list.batches.size(), 2U);
    // Outer is 200 pixels wide at scale 2, from 400 to 600, and its padding of 10 below and 20
    // above doubles to give 420 to 560. Inner is centred at 600 and begins at 500, so the overlap
    // is 500 to 600 across.
    EXPECT_TRUE(IsNear(list.batches[0].clip.value(), {{500, 420}, {600, 560}}));
    // Culled begins at x = 620, beyond the clip, so Cut's six indices are all that remain.
    EXPECT_EQ(list.batches[0].indexCount, 6);
    EXPECT_FALSE(list.batches[1].clip);
}

}  // namespace
