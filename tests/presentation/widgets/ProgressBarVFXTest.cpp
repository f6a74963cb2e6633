/*
 * Checks the shine that a progress bar lays over its slider's fill: a masked child image with its
 * own copy of the authored material. The fixture builds a bar whose fill area is narrower than the
 * bar itself, so that the width handed to the shader shows where it was measured. One test looks
 * at the result of the first setup, the other at what is kept and what is renewed when the
 * component is switched off and on or copied.
 */
#include "presentation/widgets/ProgressBarVFX.h"

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/render/Shader.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Slider.h"
#include "presentation/CanvasGame.h"

using namespace Engine;

namespace {

class ProgressBarVFXTest : public testing::Test {
protected:
    // The material is authored first, because the bar's template refers to it by name.
    void SetUp() override {
        shine = game.Author<Material>("shine", "Material: {shader: UIShine, color: \"#FFFFFF80\"}");
        bar = game.Show<ProgressBarVFX>(R"(
            rect: {size: [440, 60]}
            components: [Image, Slider: {fill: Area/Fill, value: 0.5}, ProgressBarVFX: {progressBarMaterial: shine}]
            children:
              - name: Area
                rect: {size: [400, 40]}
                children:
                  - {name: Fill, rect: stretch, components: [Image: {sprite: art/ui/bar-fill.svg}]})");
    }

    Ref<SceneObject> Fill() const { return bar->GetObject()->Find("Area/Fill"); }
    // Reads the width from the bar's own material copy; value() relies on the setup having written
    // it.
    float Width() const {
        return bar->MaterialInstance()->Properties().FindFloat(ShaderProperties::width).value();
    }

    CanvasGame game;
    Ref<Material> shine;
    Ref<ProgressBarVFX> bar;
};

}  // namespace

TEST_F(ProgressBarVFXTest, LaysAMaskedShineOverTheFill) {
    const Ref<Image> overlay = bar->ImageInstance();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->GetObject()->Parent(), Fill());
    EXPECT_FALSE(overlay->GetSprite());
    EXPECT_TRUE(Fill()->GetComponent<Image>()->GetSprite()) << "the fill keeps its own picture";
    EXPECT_TRUE(Fill()->GetComponent<Mask>());

    EXPECT_EQ(overlay->GetMaterial(), bar->MaterialInstance());
    EXPECT_NE(bar->MaterialInstance(), shine) << "a copy, so that the asset is not changed";
    EXPECT_EQ(bar->MaterialInstance()->GetShader().name, "UIShine");
    EXPECT_EQ(bar->MaterialInstance()->GetColor(), shine->GetColor());
    // The width is that of Area, not the 440 of the whole bar, and it is the full length although
    // the slider stands at half.
    EXPECT_EQ(Width(), 400);
    // The width was written to the copy alone, so other users of the asset see no change.
    EXPECT_FALSE(shine->Properties().FindFloat(ShaderProperties::width));

    // Stretched over the fill, it follows the slider's value with it.
    const Ref<RectTransform> rect = overlay->GetRectTransform();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    // A new value moves the fill's edge, and equal corners after a frame show that the overlay
    // moved along with it.
    bar->GetComponent<Slider>()->SetValue(0.25f);
    game.Step();
    EXPECT_EQ(rect->WorldCorners(), Fill()->GetRectTransform()->WorldCorners());
}

TEST_F(ProgressBarVFXTest, EachEnableSetsUpAgainWithTheSameOverlayAndMaterial) {
    const Ref<Image> overlay = bar->ImageInstance();
    const Ref<Material> material = bar->MaterialInstance();
    // While the component is off, the area shrinks and the overlay gets a picture, so that the
    // next enable has both a stale width and a stale sprite to put right.
    bar->SetEnabled(false);
    bar->GetObject()->Find("Area")->GetRectTransform()->SetSizeDelta({300, 40});
    overlay->SetSprite(Fill()->GetComponent<Image>()->GetSprite());
    bar->SetEnabled(true);

    EXPECT_EQ(bar->ImageInstance(), overlay);
    EXPECT_EQ(bar->MaterialInstance(), material);
    EXPECT_EQ(Width(), 300);
    EXPECT_FALSE(overlay->GetSprite());
    // One child and one mask show that the second setup found the earlier ones instead of adding
    // more.
    EXPECT_EQ(Fill()->ChildCount(), 1);
    EXPECT_EQ(Fill()->GetComponents<Mask>().size(), 1u);

    // A copy of the live bar keeps to the overlay that it copied, with a material of its own.
    const auto copy = Instantiate(bar);
    const Ref<SceneObject> copiedFill = copy->GetObject()->Find("Area/Fill");
    EXPECT_EQ(copiedFill->ChildCount(), 1);
    EXPECT_EQ(copy->ImageInstance()->GetObject()->Parent(), copiedFill);
    // If the copy shared the material, a width written for one bar would show on the other.
    EXPECT_NE(copy->MaterialInstance(), material);
    EXPECT_EQ(copy->ImageInstance()->GetMaterial(), copy->MaterialInstance());
}
