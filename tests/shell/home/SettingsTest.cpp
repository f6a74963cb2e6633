/*
 * Spawns the parts of the settings screen from YAML and works them as a player would: a strip of
 * tabs, a toggle row bound to a stored switch, and link buttons. Each test reads the result where
 * it ends up, in active pages and colours, in the stored variable and the haptics played, or in
 * the links that the fake device recorded. Each test spawns its own objects; the fixture shares
 * only the game.
 */
#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/ShellGame.h"
#include "shell/haptics/HapticManager.h"
#include "shell/home/SettingsMenuContainer.h"
#include "shell/home/URLButton.h"

using namespace Engine;
using namespace VantorGames::Home;
using testing::ElementsAre;

namespace {

Color Hex(std::string_view text) {
    return Color::FromHex(text).value();
}

class SettingsTest : public testing::Test {
protected:
    /// A strip of tabs, each with a label, and a page or two for each.
    Ref<SceneObject> SpawnStrip(std::string_view tabs) {
        // The text passes through fmt::format, so literal braces are doubled. The triple pair
        // after tabs puts the argument inside one real pair: General: [Switches] becomes {General:
        // [Switches]}. The three pages start active, so a hidden one was hidden by the strip.
        const auto strip = game.Spawn(fmt::format(R"(
            rect: stretch
            components:
              - SettingsMenuContainer:
                  tabs: {{{}}}
                  originalBackgroundColor: "#FFFFFF"
                  orignalTextColor: "#1B2A5C"
                  onSelectedBackgroundColor: "#5BC24C"
                  onSelectedTextColor: "#FFFFFF"
            children:
              - {{name: General, components: [Image, Button], children: [{{name: Label, components: [Text: General]}}]}}
              - {{name: Links, components: [Image, Button], children: [{{name: Label, components: [Text: Links]}}]}}
              - {{name: Switches}}
              - {{name: Credits}}
              - {{name: Addresses}}
        )",
                                                  tabs));
        return strip;
    }

    static Ref<Button> Tab(Ref<SceneObject> strip, std::string_view name) {
        return strip->Find(name)->GetComponent<Button>();
    }

    // Works for rows whose text sits in a child named State.
    static std::string LabelOf(Ref<SceneObject> row) {
        return row->Find("State")->GetComponent<TextGraphic>()->GetText();
    }

    ShellGame game;
};

}  // namespace

TEST_F(SettingsTest, TheFirstTabIsSelectedAtFirstAndATapShowsOnlyThePagesOfItsTab) {
    const auto strip = SpawnStrip("General: [Switches, Credits], Links: [Addresses]");
    // Lists active pages in a fixed order, so the expectations do not depend on the order in which
    // they were shown.
    const auto pagesShown = [strip] {
        std::vector<std::string> names;
        for (const char* page : {"Switches", "Credits", "Addresses"}) {
            if (strip->Find(page)->IsActive()) {
                names.emplace_back(page);
            }
        }
        return names;
    };
    EXPECT_THAT(pagesShown(), ElementsAre("Switches", "Credits"));
    // The background is read as the button's normal colour, the label's colour from its own
    // graphic; a selection has to change both.
    EXPECT_EQ(Tab(strip, "General")->NormalColor(), Hex("#5BC24C"));
    EXPECT_EQ(strip->Find("Links/Label")->GetComponent<Graphic>()->GetColor(), Hex("#1B2A5C"));

    Tab(strip, "Links")->onClick.Invoke();
    EXPECT_THAT(pagesShown(), ElementsAre("Addresses"));
    // The tab left behind returns to the original background, so only one tab looks selected.
    EXPECT_EQ(Tab(strip, "General")->NormalColor(), Hex("#FFFFFF"));
    EXPECT_EQ(Tab(strip, "Links")->NormalColor(), Hex("#5BC24C"));
    EXPECT_EQ(strip->Find("Links/Label")->GetComponent<Graphic>()->GetColor(), Hex("#FFFFFF"));
}

TEST_F(SettingsTest, ALoneTabKeepsItsPagesShownAndTheStripLetsGoOfItsButtonsWhenDestroyed) {
    const auto strip = SpawnStrip("General: [Switches]");
    // Taps the tab that is already selected; its pages must not be hidden on the way.
    Tab(strip, "General")->onClick.Invoke();
    EXPECT_TRUE(strip->Find("Switches")->IsActive());

    // A button that outlives its strip no longer reaches it.
    const auto general = Tab(strip, "General");
    // Taken out of the strip first, or destroying the strip would destroy the button with it.
    general->GetObject()->SetParent(nullptr);
    DestroyNow(strip);
    general->onClick.Invoke();
    // An empty event shows that the strip removed its listener, rather than the click merely
    // having no effect.
    EXPECT_TRUE(general->onClick.IsEmpty());
}

TEST_F(SettingsTest, AToggleRowShowsAndWritesItsStoredSwitch) {
    const auto haptics = Content::Load<PPrefBoolVariable>("settings/haptics");
    // Stored as off while the toggle below is authored as on, so reading off proves that the
    // stored value wins.
    haptics->SetValue(false);
    const auto row = game.Spawn(R"(
        rect: {size: [600, 140]}
        components: [SettingsMenuToggleButton: {pPrefBool: settings/haptics, toggle: Switch, toggleStateText: State}]
        children:
          - {name: Switch, rect: {size: [200, 100]}, components: [Image, Toggle: {isOn: true}]}
          - {name: State, components: [Text: "{value}"]}
    )");
    const auto toggle = row->Find("Switch")->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(LabelOf(row), "OFF");

    // From here the change runs the other way, from the toggle to the store. The haptic then plays
    // because HapticManager follows the same setting.
    toggle->SetOn(true);
    EXPECT_TRUE(haptics->GetValue());
    EXPECT_EQ(LabelOf(row), "ON");
    HapticManager::Instance()->PlayFlashHaptic(HapticTypes::Success);
    EXPECT_EQ(game.haptics->played.size(), 1u);

    // Shown again, the row listens once and still follows the store.
    row->SetActive(false);
    // Changed while the row is inactive, so the row has to read the store again when it is shown.
    haptics->SetValue(false);
    row->SetActive(true);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(LabelOf(row), "OFF");
    // Adding a listener at each showing without removing the earlier one would make this 2.
    EXPECT_EQ(toggle->onValueChanged.Count(), 1);
}

TEST_F(SettingsTest, ALinkOpensOnlyWhenItIsThereAndTheDeviceIsAPhoneOfItsKind) {
    const auto link = game.Spawn<URLButton>(
        "components: [URLButton: {iosURL: 'https://apps.example/rate', androidURL: "
        "'https://play.example/rate'}]");
    const auto androidOnly =
        game.Spawn<URLButton>("components: [URLButton: {androidURL: 'https://play.example/rate'}]");

    const struct {
        Platform platform;
        std::vector<std::string> opened;
    } cases[] = {
        {Platform::Android, {"https://play.example/rate"}},
        {Platform::IPhone, {"https://apps.example/rate"}},
        {Platform::Desktop, {}},
    };
    for (const auto& [platform, opened] : cases) {
        // Set before the calls, since one and the same button has to pick its link by the platform
        // current at that moment. On Desktop neither button opens anything, although both have
        // links.
        game.device->platform = platform;
        game.device->openedLinks.clear();
        link->OpenLinkByURLByDevice();
        androidOnly->OpenLinkByURLByDevice();
        // An empty address adds nothing to the list on any platform.
        link->OpenLinkByURL("");
        EXPECT_EQ(game.device->openedLinks, opened) << NameOf(platform);
    }

    // The loop left the platform at Desktop, so an address passed in directly opens there too.
    link->OpenLinkByURL("https://example.com/privacy");
    EXPECT_THAT(game.device->openedLinks, ElementsAre("https://example.com/privacy"));
}
