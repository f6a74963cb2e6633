/*
 * Works a settings switch and the settings panel, checking the stored value, colours, positions,
 * scales and haptics that follow. The first test spawns a switch on a canvas of its own and
 * invokes the click directly; the second taps through the fixture's whole screen. Flashes() gives
 * what was played since it was last asked, so each expectation covers just the action before it.
 */
#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/ui/ScreenFixture.h"
#include "puzzle/ui/SettingButtonUI.h"
#include "puzzle/ui/SettingPanelUI.h"
#include "puzzle/ui/UIManager.h"

using namespace Engine;
using namespace Carrowind;
using testing::ElementsAre;

namespace {

const Color green = Color::FromHex("#5CD04A").value();
const Color grey = Color::FromHex("#A9B6D3").value();

class SettingsUITest : public ScreenFixture {
protected:
    /// A switch for the stored setting "music", with its knob 100 units from either end.
    Ref<SceneObject> SpawnSwitch() {
        // The switch names its setting as `music`, so the asset is written before the spawn that
        // refers to it. With initialValue true the switch belongs at On.
        game.Write("assets/music.yaml", "PPrefBoolVariable: {key: music, initialValue: true}");
        return game.Spawn(R"(
            rect: stretch
            components: [Canvas, CanvasScaler, GraphicRaycaster]
            children:
              - name: Switch
                rect: {size: [240, 132]}
                components:
                  - Image
                  - Button
                  - SettingButtonUI:
                      toggleVariable: music
                      indicatorUI: Knob
                      onPosition: On
                      offPosition: Off
                      button: .
                      onColor: "#5CD04A"
                      offColor: "#A9B6D3"
                      toggleBg: .
                children:
                  - {name: On, rect: {position: [100, 0]}}
                  - {name: Off, rect: {position: [-100, 0]}}
                  - {name: Knob, rect: {position: [0, 0], size: [100, 100]}}
        )");
    }

    static float KnobX(Ref<SceneObject> toggle) {
        return toggle->Find("Switch/Knob")->GetRectTransform()->AnchoredPosition().x;
    }
};

}  // namespace

TEST_F(SettingsUITest, ASwitchShowsItsSettingAtOnceAndATapTurnsItOverAndSlides) {
    const Ref<SceneObject> toggle = SpawnSwitch();
    const auto music = Content::Load<PPrefBoolVariable>("music");
    const auto background = toggle->Find("Switch")->GetComponent<Image>();
    // The test steps no frame between the spawn and these reads, so the switch must take its place
    // without a slide: the knob is laid out at 0 and already reads 100.
    EXPECT_EQ(KnobX(toggle), 100);
    EXPECT_EQ(background->GetColor(), green);

    toggle->Find("Switch")->GetComponent<Button>()->onClick.Invoke();
    // The value and the colour turn over within the click; only the knob takes time.
    EXPECT_FALSE(music->GetValue());
    EXPECT_EQ(background->GetColor(), grey);
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact"));
    game.Wait(0.25f);
    const float halfway = KnobX(toggle);
    EXPECT_LT(halfway, 100);
    EXPECT_GT(halfway, -100);

    // A second tap drops the first slide and heads back from where the knob is.
    toggle->Find("Switch")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(music->GetValue());
    game.Step();
    // Had the first slide gone on, the knob would now be further towards -100, below `halfway`.
    EXPECT_GE(KnobX(toggle), halfway);
    game.Wait(0.55f);
    EXPECT_EQ(KnobX(toggle), 100);
    EXPECT_EQ(background->GetColor(), green);
}

TEST_F(SettingsUITest, TheSettingsButtonOpensThePanelOverTheDimmerAndItsCloseButtonShutsIt) {
    SpawnScreen();
    const auto panel = Find("SettingsPanel")->GetTransform();
    const auto coverage = Find("Coverage")->GetComponent<Image>();
    EXPECT_EQ(panel->LocalScale().x, 0);

    Tap("Setting");
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact"));
    // The dimmer starts and stops catching presses right at the tap, while the panel's scale and
    // the dimmer's alpha are only checked after 0.55 s.
    EXPECT_TRUE(coverage->IsRaycastTarget());
    game.Wait(0.55f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);

    Tap("SettingsPanel/Close");
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact"));
    EXPECT_FALSE(coverage->IsRaycastTarget());
    game.Wait(0.55f);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(coverage->GetColor().a, 0);
}
