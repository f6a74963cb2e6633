/*
 * Builds a dock of three buttons and two pages from YAML, selects tabs and checks what follows.
 * Button events, page probes and bus listeners all write to one Diary, so a single list shows
 * their order across the three. SpawnDock() makes the screen and steps once, by which time the
 * first selection has been noted; Entries() then reads and empties the list. Later tests look at
 * the looks of a button and at the raycasters of a page instead.
 */
#include "shell/home/DockerController.h"

#include <gmock/gmock.h>

#include "core/events/EventCodeAttribute.h"
#include "core/events/GameEventHandler.h"
#include "core/gui/IUIVisibilityController.h"
#include "engine/ui/controls/Button.h"
#include "shell/ShellGame.h"
#include "shell/home/DockerButton.h"
#include "shell/home/DockerTab.h"

using namespace Engine;
using namespace VantorGames::Home;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Color Hex(std::string_view text) {
    return Color::FromHex(text).value();
}

// Stand for event codes in these tests; the fixture registers the enum with EventCodeAttribute,
// and the YAML below names its members.
enum class HomeCode { AnyTab, Main, Shop, Character };

/// What happened, in order, across the dock, its pages and the bus.
struct Diary : Asset {
    // Makes Note callable by name, which the onClickEvent and onDeselectEvent entries in the dock
    // rely on.
    static void Describe(Type<Diary>& type) { type.Operation("Note", &Diary::Note); }

    void Note(const std::string& entry) { entries.push_back(entry); }

    std::vector<std::string> entries;
};

/// A page's visible part, which notes when it is shown and hidden.
class PageProbe : public Component, public VantorGames::IUIVisibilityController {
public:
    static void Describe(Type<PageProbe>& type) { type.Field("diary", &PageProbe::diary); }

    void Show() override { diary->Note(Name() + " shows"); }
    void Hide() override { diary->Note(Name() + " hides"); }
    // The immediate forms write the same entries, so the expected lists hold whichever form the
    // tab calls.
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }
    // All four getters hand out one event that the probe does not raise, so code waiting for the
    // end of a show or hide would get no signal from it.
    SubscriptionEvent& GetOnStartShowEvent() override { return unused; }
    SubscriptionEvent& GetOnEndShowEvent() override { return unused; }
    SubscriptionEvent& GetOnStartHideEvent() override { return unused; }
    SubscriptionEvent& GetOnEndHideEvent() override { return unused; }

private:
    Ref<Diary> diary;
    SubscriptionEvent unused;
};

// The shared button that the dock's three entries build on. Its outline and icon colours, #112233
// and #445566, differ from each other and from the selected colour, so a test can tell which of
// them a part went back to. The label starts inactive, so seeing it active means that selection
// turned it on.
constexpr std::string_view dockButton = R"(
    rect: {size: [200, 160]}
    components:
      - Image
      - Button
      - LayoutElement
      - DockerButton:
          buttonIcon: Icon
          outlineImg: Outline
          displayText: Label
          layoutElement: .
          insideImage: Inside
          normalSprite: art/ui/pill.svg
          selectedSprite: art/ui/badge.svg
          selectedColor: "#FFC91F"
    children:
      - {name: Outline, rect: stretch, components: [Image: {color: "#112233"}]}
      - {name: Inside, rect: stretch, components: [Image]}
      - {name: Icon, rect: {size: [80, 80]}, components: [Image: {color: "#445566"}]}
      - {name: Label, active: false, components: [Text: Tab]}
)";

// Main and Shop have a page and note their own select and deselect. Character has neither, which
// is the case of a tab without a page. ShopPage starts inactive, and of its two raycasters Locked
// is disabled from the start, so that restoring can be told from enabling everything.
constexpr std::string_view dock = R"(
    rect: stretch
    components: [Canvas, GraphicRaycaster]
    children:
      - name: Dock
        rect: {anchor: bottom, size: [1080, 160]}
        components: [DockerController: {anyTabButtonClickedEventCode: HomeCode.AnyTab}]
        children:
          - {name: Main, from: dock-button, components: [DockerButton: {buttonType: Main, eventCode: HomeCode.Main,
             onClickEvent: [{target: diary, call: Note, with: Main selects}],
             onDeselectEvent: [{target: diary, call: Note, with: Main deselects}]}]}
          - {name: Shop, from: dock-button, components: [DockerButton: {buttonType: Shop, eventCode: HomeCode.Shop,
             onClickEvent: [{target: diary, call: Note, with: Shop selects}],
             onDeselectEvent: [{target: diary, call: Note, with: Shop deselects}]}]}
          - {name: Character, from: dock-button,
             components: [DockerButton: {buttonType: Character, eventCode: HomeCode.Character}]}
      - name: MainPage
        components: [DockerTab: {buttonType: Main, visibilityControllers: [.]}, PageProbe: {diary: diary}]
      - name: ShopPage
        active: false
        components: [DockerTab: {buttonType: Shop, visibilityControllers: [.]}, PageProbe: {diary: diary}]
        children:
          - {name: List, components: [Canvas, GraphicRaycaster]}
          - {name: Locked, components: [Canvas, GraphicRaycaster: {enabled: false}]}
)";

class DockerControllerTest : public testing::Test {
protected:
    DockerControllerTest() {
        // Must be written before SpawnDock(), whose buttons are made from this template.
        game.Write("templates/dock-button.yaml", dockButton);
        for (const HomeCode code : MembersOf<HomeCode>()) {
            GameEventHandler::AddActionEvent(
                code, {diary, [this, code] { diary->Note(NameOf(code) + " raised"); }});
        }
    }

    Ref<DockerController> SpawnDock() {
        const auto screen = game.Spawn(dock);
        game.Step();
        return screen->GetComponentInChildren<DockerController>();
    }

    // Takes the list and leaves an empty one, so each expectation covers only what happened since
    // the call before.
    std::vector<std::string> Entries() { return std::exchange(diary->entries, {}); }

    // The types must be known before any YAML mentions them, so they are registered while the game
    // is built, ahead of the diary authored below.
    ShellGame game{[](TypeRegistry& types) {
        types.AddEnum<HomeCode, EventCodeAttribute>();
        types.Add<Diary, PageProbe>();
    }};
    Ref<Diary> diary = game.Author<Diary>("diary", "Diary: {}");
};

}  // namespace

TEST_F(DockerControllerTest, TheDockStartsOnMainAndAnotherTabSwapsThePagesBeforeTheCodesAreRaised) {
    const auto controller = SpawnDock();
    // Nothing was selected before, so the first list has no deselect and no hide.
    EXPECT_THAT(Entries(), ElementsAre("Main selects", "MainPage shows", "AnyTab raised", "Main raised"));

    controller->GetButtonOfType(ButtonType::Shop)->onClick.Invoke();
    // The new button's event comes before the old one's deselect, and both codes come last, AnyTab
    // ahead of the tab's own. A listener on the bus thus finds the pages already swapped.
    EXPECT_THAT(Entries(), ElementsAre("Shop selects", "Main deselects", "MainPage hides", "ShopPage shows",
                                       "AnyTab raised", "Shop raised"));
    EXPECT_EQ(controller->SelectedDockerButton()->GetButtonType(), ButtonType::Shop);

    // The selected tab again, or one that the dock lacks, changes nothing.
    controller->GetButtonOfType(ButtonType::Shop)->onClick.Invoke();
    // BattlePass has no button in this dock, so the request is ignored.
    controller->SelectManuallyButtonOfType(ButtonType::BattlePass);
    EXPECT_THAT(Entries(), IsEmpty());

    // A tab without a page of its own only hides the one before.
    controller->SelectManuallyButtonOfType(ButtonType::Character);
    // There is no select entry because the Character button has no onClickEvent, and no page shows
    // because none carries its type.
    EXPECT_THAT(Entries(),
                ElementsAre("Shop deselects", "ShopPage hides", "AnyTab raised", "Character raised"));
}

TEST_F(DockerControllerTest, AHomeScreenMadeAnewStartsOnTheTabChosenLast) {
    SpawnDock()->SelectManuallyButtonOfType(ButtonType::Shop);
    // Destroys the dock's parent, the whole screen, at once. The Entries() call after it discards
    // what the first dock noted.
    DestroyNow(FindOfType<DockerController>()->GetObject()->Parent());
    Entries();

    SpawnDock();
    // The chosen type outlives the controller that set it, so the new dock opens on Shop without
    // passing through Main, and there is nothing to deselect.
    EXPECT_THAT(Entries(), ElementsAre("Shop selects", "ShopPage shows", "AnyTab raised", "Shop raised"));
    EXPECT_EQ(DockerController::CurrentSelectedButtonType(), ButtonType::Shop);
}

TEST_F(DockerControllerTest, ASelectedButtonGrowsAndShowsItsLabelAndADeselectedOneShrinksBack) {
    const auto controller = SpawnDock();
    const auto main = controller->GetDockerButtonOfType(ButtonType::Main).As<DockerButton>();
    const auto part = [main](std::string_view name) { return main->GetObject()->Find(name); };
    // Sizes are compared only after 0.3 seconds, when they have reached their final values.
    game.Wait(0.3f);

    EXPECT_TRUE(part("Label")->IsActive());
    EXPECT_EQ(part("Label")->GetComponent<Graphic>()->GetColor(), Hex("#FFC91F"));
    EXPECT_EQ(part("Outline")->GetComponent<Graphic>()->GetColor(), Hex("#FFC91F"));
    EXPECT_FLOAT_EQ(part("Icon")->GetTransform()->LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(part("Inside")->GetTransform()->LocalScale().x, 0.96f);
    EXPECT_EQ(main->GetComponent<LayoutElement>()->MinSize(), Vector2(120, 0));
    EXPECT_EQ(part("Icon")->GetComponent<Image>()->GetSprite(), Content::Load<Sprite>("art/ui/badge.svg"));

    controller->SelectManuallyButtonOfType(ButtonType::Shop);
    game.Wait(0.3f);
    EXPECT_FALSE(part("Label")->IsActive());
    EXPECT_EQ(part("Outline")->GetComponent<Graphic>()->GetColor(), Hex("#112233"));
    // The label goes back to the icon's authored colour, #445566, while the outline above returns
    // to its own.
    EXPECT_EQ(part("Label")->GetComponent<Graphic>()->GetColor(), Hex("#445566"));
    EXPECT_FLOAT_EQ(part("Icon")->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(main->GetComponent<LayoutElement>()->MinSize(), Vector2(0, 0));
    EXPECT_EQ(part("Icon")->GetComponent<Image>()->GetSprite(), Content::Load<Sprite>("art/ui/pill.svg"));
}

TEST_F(DockerControllerTest, AHiddenPageTakesNoTouchAndGetsBackTheRaycastersThatItHad) {
    const auto controller = SpawnDock();
    const auto page = controller->GetDockerButtonOfType(ButtonType::Shop)->GetDockerTab();
    const auto raycaster = [page](std::string_view name) {
        return page->GetObject()->Find(name)->GetComponent<GraphicRaycaster>();
    };
    // Shop is opened first so that going back to Main really hides it.
    controller->SelectManuallyButtonOfType(ButtonType::Shop);
    controller->SelectManuallyButtonOfType(ButtonType::Main);
    EXPECT_FALSE(raycaster("List")->IsEnabled());
    EXPECT_FALSE(raycaster("Locked")->IsEnabled());

    controller->SelectManuallyButtonOfType(ButtonType::Shop);
    EXPECT_TRUE(raycaster("List")->IsEnabled());
    // List comes back on but Locked stays off: showing a page restores the state each raycaster
    // had before hiding.
    EXPECT_FALSE(raycaster("Locked")->IsEnabled());
}
