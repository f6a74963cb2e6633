/*
 * Checks the tab that lists the crew and gear first found in one arena of the road. The fixture
 * writes five items, the three families that hold them and an entry template; SpawnTab then builds
 * a screen from Tab's text, loads the road and hands the tab its section together with the one
 * after it. The tests drive the tab through SetExpanding and SetLocked and read the result from
 * the scene by object path, so the names in the templates and the paths in the tests have to
 * change together.
 */
#include <gmock/gmock.h>

#include "competition/trophyroad/CrewAndGearFoundInCardsTabUI.h"
#include "competition/trophyroad/TrophyRoadFixture.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "support/LogWatch.h"

using namespace Engine;
using testing::ElementsAre;
using VantorGames::PvP::TrophyRoad::CrewAndGearFoundInCardsTabUI;

namespace {

/// Two crew families and one of gear: Ava (owned) and Abe of the first, Bo of the second, Gil and Gus of the
/// gear. Ava, Bo and Gil are found in the first arena, Abe in the second, Gus in the third.
class TrophyRoadFoundInCardsTabUITest : public TrophyRoadFixture {
protected:
    TrophyRoadFoundInCardsTabUITest() {
        WriteItem("ava", 1, true);
        WriteItem("abe", 2, false);
        WriteItem("bo", 1, false);
        WriteItem("gil", 1, false);
        WriteItem("gus", 3, false);
        // Ava and Abe share a family but not an arena, so the choice has to be made item by item
        // and not for a whole family.
        game.Write("assets/road-test/crew-a.yaml",
                   "CharacterManagerSO: {initialValue: [road-test/ava, road-test/abe]}");
        game.Write("assets/road-test/crew-b.yaml", "CharacterManagerSO: {initialValue: [road-test/bo]}");
        // Gus comes first in the family but belongs to the third arena, so the first tab has to
        // pass over him and still reach Gil.
        game.Write("assets/road-test/gear.yaml",
                   "GearManagerSO: {initialValue: [road-test/gus, road-test/gil]}");
        // Check and Expanded start active and Locked starts inactive. When a fresh tab reports
        // Check or Expanded as off, the view itself has switched it off.
        game.Write("templates/road-test/entry.yaml", R"(
            name: Entry
            rect: {}
            components:
              - TrophyRoadFoundInCardUI:
                  {checkmark: Check, expandContent: Expanded, nameText: Name, itemImage: Picture, lockedView: Locked}
            children:
              - {name: Picture, rect: {}, components: [Image]}
              - {name: Check, rect: {}}
              - {name: Expanded, rect: {}, children: [{name: Name, rect: {}, components: [Text]}]}
              - {name: Locked, rect: {}, active: false}
        )");
    }

    // The arena is counted from 1, while SpawnTab takes a section index from 0: arena 1 is section
    // 0. The name serves as file name, guid ending and display name, which lets EntryNames be
    // compared with the names used here. Ownership is written as the item's default unlock state.
    void WriteItem(const std::string& name, int arena, bool isOwned) {
        game.Write("assets/road-test/" + name + ".yaml",
                   "GachaItemSO: {guid: rt-" + name + ", foundInArena: " + std::to_string(arena) +
                       ", itemModules: [NameItemModule: {displayName: " + name +
                       "}, UnlockableItemModule: {defaultIsUnlocked: " + (isOwned ? "true" : "false") +
                       "}]}");
    }

    // Both arguments are YAML lists of family assets, brackets included, and are pasted in as they
    // are. Cards is the container of the entries and also the grid whose cells are widened, so its
    // 100 by 120 cells are the shrunk size and expandCellWidth gives the wide one.
    static std::string Tab(const std::string& crew, const std::string& gear) {
        return R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler]
            children:
              - name: Tab
                rect: {size: [300, 800]}
                components:
                  - GrayscaleUI: {grayscaleMat: materials/grayscale}
                  - CrewAndGearFoundInCardsTabUI:
                      arenaBackgroundImage: Arena
                      arenaIndexText: Number
                      foundInCardUIPrefab: road-test/entry
                      cardsContainer: Cards
                      gridLayoutGroup: Cards
                      expandCellWidth: 400
                      progressView: Progress
                      currentFill: Current
                      highestAchievedFill: Highest
                      currentRequiredMedalsText: Low
                      nextRequiredMedalsText: High
                      grayscaleUI: .
                      type1GachaItemManagerSOs: )" +
               crew + R"(
                      type2GachaItemManagerSOs: )" +
               gear + R"(
                children:
                  - {name: Arena, rect: {}, components: [Image]}
                  - {name: Number, rect: {}, components: [Text]}
                  - {name: Cards, rect: {size: [300, 600]}, components: [GridLayoutGroup: {cellSize: [100, 120]}]}
                  - name: Progress
                    rect: {}
                    children:
                      - {name: Current, rect: {}, components: [Image]}
                      - {name: Highest, rect: {}, components: [Image]}
                      - {name: Low, rect: {}, components: [Text]}
                      - {name: High, rect: {}, components: [Text]}
        )";
    }

    /// The tab of the road's section at that index.
    Ref<CrewAndGearFoundInCardsTabUI> SpawnTab(size_t section) {
        const auto tab = game.Spawn<CrewAndGearFoundInCardsTabUI>(
            Tab("[road-test/crew-a, road-test/crew-b]", "[road-test/gear]"));
        const auto& sections = LoadedRoad()->ArenaSections();
        // The last section has no next arena, so the tab gets null there: with three sections,
        // index 2 fails the test 3 < 3.
        tab->Setup(Road(), sections[section],
                   section + 1 < sections.size() ? sections[section + 1] : nullptr);
        return tab;
    }

    static Ref<SceneObject> Part(Ref<CrewAndGearFoundInCardsTabUI> tab, std::string_view path) {
        return tab->GetObject()->Find(path);
    }

    // Takes the names from the entries' children, in the order in which they hang under Cards. The
    // text can be read while Expanded is inactive, which the shrunk tab relies on.
    static std::vector<std::string> EntryNames(Ref<CrewAndGearFoundInCardsTabUI> tab) {
        std::vector<std::string> names;
        for (const auto& entry : Part(tab, "Cards")->Children()) {
            names.push_back(entry->Find("Expanded/Name")->GetComponent<TextGraphic>()->GetText());
        }
        return names;
    }

    // Gives one flag for each entry in the same order as EntryNames, so the flags line up with the
    // names.
    static std::vector<bool> Shown(Ref<CrewAndGearFoundInCardsTabUI> tab, std::string_view part) {
        std::vector<bool> shown;
        for (const auto& entry : Part(tab, "Cards")->Children()) {
            shown.push_back(entry->Find(part)->IsActive());
        }
        return shown;
    }
};

}  // namespace

TEST_F(TrophyRoadFoundInCardsTabUITest, ListsTheItemsFirstFoundInItsArenaFamilyByFamilyShrunk) {
    const auto first = SpawnTab(0);
    // The crew families come first and then the gear: Ava from the first, Bo from the second, Gil
    // from the gear. Abe and Gus drop out because their arenas are 2 and 3.
    EXPECT_THAT(EntryNames(first), ElementsAre("ava", "bo", "gil"));
    EXPECT_THAT(Shown(first, "Check"), ElementsAre(true, false, false));
    EXPECT_THAT(Shown(first, "Expanded"), ElementsAre(false, false, false));
    EXPECT_EQ(Part(first, "Number")->GetComponent<TextGraphic>()->GetText(), "1");

    const auto third = SpawnTab(2);
    EXPECT_THAT(EntryNames(third), ElementsAre("gus"));
    EXPECT_EQ(Part(third, "Number")->GetComponent<TextGraphic>()->GetText(), "3");
}

TEST_F(TrophyRoadFoundInCardsTabUITest, ExpandingShowsTheWayToTheNextArenaAndWidensTheCells) {
    const auto tab = SpawnTab(0);
    // Going up to 80 and back to 50 parts the two amounts: the current one is 50 and the highest
    // stays 80. Between Yard's 0 and Depot's 100 medals that gives fills of 0.5 and 0.8. The
    // medals change after Setup, so the fills cannot rest on the balance of that moment.
    SetMedals(80);
    SetMedals(50);
    const auto grid = Part(tab, "Cards")->GetComponent<GridLayoutGroup>();

    tab->SetExpanding(true);
    EXPECT_TRUE(Part(tab, "Progress")->IsActive());
    EXPECT_FLOAT_EQ(Part(tab, "Progress/Current")->GetComponent<Image>()->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Part(tab, "Progress/Highest")->GetComponent<Image>()->FillAmount(), 0.8f);
    EXPECT_EQ(Part(tab, "Progress/Low")->GetComponent<TextGraphic>()->GetText(), "0");
    EXPECT_EQ(Part(tab, "Progress/High")->GetComponent<TextGraphic>()->GetText(), "100");
    // Only the width grows, from 100 to 400; the height of 120 has to survive both ways.
    EXPECT_EQ(grid->CellSize(), Vector2(400, 120));
    EXPECT_THAT(Shown(tab, "Expanded"), ElementsAre(true, true, true));

    tab->SetExpanding(false);
    EXPECT_FALSE(Part(tab, "Progress")->IsActive());
    EXPECT_EQ(grid->CellSize(), Vector2(100, 120));
    EXPECT_THAT(Shown(tab, "Expanded"), ElementsAre(false, false, false));
}

TEST_F(TrophyRoadFoundInCardsTabUITest,
       TheLastArenasTabWidensWithoutProgressAndALockedTabShowsItsEntriesLocked) {
    // Section 2 has no next arena and so no amount to make progress towards. Progress is active in
    // the template, so finding it inactive shows that the tab hid it, while the cells still widen.
    const auto last = SpawnTab(2);
    last->SetExpanding(true);
    EXPECT_FALSE(Part(last, "Progress")->IsActive());
    EXPECT_EQ(Part(last, "Cards")->GetComponent<GridLayoutGroup>()->CellSize(), Vector2(400, 120));

    last->SetLocked(true);
    EXPECT_THAT(Shown(last, "Locked"), ElementsAre(true));
    last->SetLocked(false);
    EXPECT_THAT(Shown(last, "Locked"), ElementsAre(false));
}

// The first list takes only CharacterManagerSO families and the second only GearManagerSO ones.
// The other list is left empty in each case, so the misplaced family is the only cause of the
// exception, which comes from the spawn itself, before any Setup.
TEST_F(TrophyRoadFoundInCardsTabUITest, RefusesAFamilyOfTheOtherKindInEitherList) {
    EXPECT_THROW(game.Spawn(Tab("[road-test/gear]", "[]")), std::exception);
    EXPECT_THROW(game.Spawn(Tab("[]", "[road-test/crew-b]")), std::exception);
    // Takes out whatever the two refused spawns logged as errors, since here they are expected.
    LogWatch::TakeErrors();
}
