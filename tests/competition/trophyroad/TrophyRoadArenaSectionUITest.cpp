/*
 * Checks one arena's section of the trophy road: its rows, the mapping from medals to fill height,
 * its tab and its animations. The fixture writes a small road of three arenas, and SpawnSection
 * sets up the view of one of them by index. Rows stand at equal distances whatever medals they ask
 * for, so a height is worked out between the two rows around a number. The animation tests first
 * set the fills to a starting point, then change the medals and run the routine while checking
 * heights at chosen times.
 */
#include "competition/trophyroad/TrophyRoadArenaSectionUI.h"

#include <gmock/gmock.h>

#include "competition/trophyroad/TrophyRoadFixture.h"
#include "competition/trophyroad/TrophyRoadRewardUI.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;
using testing::ElementsAre;
using VantorGames::PvP::TrophyRoad::TrophyRoadArenaSectionUI;

namespace {

/// Section views of 100 units a row over a road whose first arena, Yard, has milestones at 10 (coins), 20
/// (coins), 40 and 45, and whose second, Gate, asks for 50 medals and has none. Depot follows at 100.
class TrophyRoadArenaSectionUITest : public TrophyRoadFixture {
protected:
    TrophyRoadArenaSectionUITest() {
        game.Write("assets/road-test/gate.yaml",
                   "DroneArenaSO: {guid: rt-gate, tournament: road-test/rows-league, itemModules: "
                   "[UnlockableItemModule: {unlockRequirementTree: "
                   "{Requirement_Currency: {requiredAmountOfCurrency: 50, currencyType: Medal}}}]}");
        // The order of the arenas here gives the indexes that the tests use: 0 for yard, 1 for
        // gate and 2 for depot.
        game.Write("assets/road-test/rows-league.yaml",
                   "DroneTournamentSO: {arenas: [road-test/yard, road-test/gate, road-test/depot]}");
        // One entry per arena, in the same order as in the league.
        WriteRoad("rows",
                  {"yard: [{requiredAmount: 10, reward: road-test/coins}, {requiredAmount: 20, reward: "
                   "road-test/coins}, {requiredAmount: 40}, {requiredAmount: 45}]",
                   "gate: []", "depot: [{requiredAmount: 120}]"});
        WriteSectionTemplate();
    }

    Ref<TrophyRoadArenaSectionUI> SpawnSection(size_t index) {
        const auto section = game.Spawn<TrophyRoadArenaSectionUI>(R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler]
            children: [{from: road-test/section}]
        )");
        // The section has no rows to read until Setup has given it the road and the arena, so
        // every test gets it through here.
        section->Setup(Road("rows"), Road("rows")->ArenaSections()[index]);
        return section;
    }

    /// Each row's height and text, bottom-up.
    static std::vector<std::pair<float, std::string>> Rows(Ref<TrophyRoadArenaSectionUI> section) {
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& row : section->GetObject()->Children()) {
            // Inactive children are left out, so only the rows in use are compared.
            if (row->Name() == "Row" && row->IsActive()) {
                rows.emplace_back(row->GetRectTransform()->AnchoredPosition().y,
                                  row->Find("Amount")->GetComponent<TextGraphic>()->GetText());
            }
        }
        return rows;
    }

    // Filters as Rows does, so an index means the same row in both: 0 is the arena's own start and
    // 1 its first milestone.
    static std::vector<Ref<SceneObject>> RowObjects(Ref<TrophyRoadArenaSectionUI> section) {
        std::vector<Ref<SceneObject>> rows;
        for (const auto& row : section->GetObject()->Children()) {
            if (row->Name() == "Row" && row->IsActive()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static float HeightOf(Ref<TrophyRoadArenaSectionUI> section, std::string_view part) {
        return section->GetObject()->Find(part)->GetRectTransform()->Size().y;
    }

    // The lock is at 1 while the reward is locked and shrinks to 0 as it opens.
    static float LockScale(Ref<SceneObject> row) {
        return row->Find("SmallReward/Lock")->GetTransform()->LocalScale().x;
    }

    static bool IsDark(Ref<TrophyRoadArenaSectionUI> section) {
        return section->GetObject()->Find("Dark")->GetComponent<Image>()->IsEnabled();
    }
};

}  // namespace

TEST_F(TrophyRoadArenaSectionUITest, LaysItsRowsOutOneSpacingApartAndMapsMedalsOntoThem) {
    const auto section = SpawnSection(0);

    // Six rows: the start at 0 medals, the four milestones, and the 50 that the next arena asks
    // for. Each stands 100 above the one before, which makes the section 600 high.
    EXPECT_THAT(Rows(section),
                ElementsAre(std::pair(100.0f, "0"), std::pair(200.0f, "10"), std::pair(300.0f, "20"),
                            std::pair(400.0f, "40"), std::pair(500.0f, "45"), std::pair(600.0f, "50")));
    EXPECT_EQ(section->Height(), 600);
    EXPECT_EQ(HeightOf(section, "Track"), 600);
    EXPECT_EQ(section->GetRectTransform()->Size().y, 600);

    const auto rows = RowObjects(section);
    EXPECT_FALSE(rows[0]->Find("Tick")->IsActive());
    EXPECT_TRUE(rows[1]->Find("SmallReward"));
    EXPECT_TRUE(rows[2]->Find("SmallReward"));
    // Of the last two milestones before the next arena, 40 has no "Upcoming" part and 45 has one.
    EXPECT_FALSE(rows[3]->Find("Upcoming"));
    EXPECT_TRUE(rows[4]->Find("Upcoming"));

    // Heights run evenly between neighbouring rows: 5 is halfway from 0 to 10 and gives 150, 15
    // gives 250, and 42.5 lies halfway from 40 to 45 and gives 450. Beyond the last row the height
    // stays at 600.
    const struct {
        float medals, height;
    } cases[] = {{0, 100}, {5, 150}, {15, 250}, {42.5f, 450}, {50, 600}, {900, 600}};
    for (const auto& [medals, height] : cases) {
        EXPECT_FLOAT_EQ(section->GetFillHeightFromMedals(medals), height) << medals;
    }

    // The highest achieved medals come first and the current ones second. Swapping them would swap
    // the two heights below.
    section->UpdateFillsImmediately(15, 5);
    EXPECT_FLOAT_EQ(HeightOf(section, "Highest"), 250);
    EXPECT_FLOAT_EQ(HeightOf(section, "Current"), 150);
    // The section remembers the pair it last showed, so the same numbers need no update and a
    // change in either one does.
    EXPECT_FALSE(section->NeedUpdate(15, 5));
    EXPECT_TRUE(section->NeedUpdate(15, 6));
    EXPECT_FALSE(section->IsCurrentFillFull());
}

TEST_F(TrophyRoadArenaSectionUITest, ALaterArenaShowsItsOwnRequirementAndTheLastOneHasNoNextRow) {
    const auto gate = SpawnSection(1);
    EXPECT_THAT(Rows(gate), ElementsAre(std::pair(100.0f, "50"), std::pair(200.0f, "100")));
    // 30 medals fall short of the 50 at which this arena starts, so the fill stays at the first
    // row.
    EXPECT_EQ(gate->GetFillHeightFromMedals(30), 100);
    EXPECT_TRUE(IsDark(gate));
    // The amount on the banner comes from the arena's unlock requirement, and the number is its
    // index plus one.
    EXPECT_EQ(gate->GetObject()->Find("Banner/Required/Amount")->GetComponent<TextGraphic>()->GetText(),
              "50");
    EXPECT_EQ(gate->GetObject()->Find("Banner/Number")->GetComponent<TextGraphic>()->GetText(), "2");

    const auto depot = SpawnSection(2);
    EXPECT_THAT(Rows(depot), ElementsAre(std::pair(100.0f, "100"), std::pair(200.0f, "120")));
    // The last arena has two rows but is 300 high, one spacing more than they take up. The fill
    // goes to that top once the medals pass the last milestone.
    EXPECT_EQ(depot->Height(), 300);
    EXPECT_EQ(depot->GetFillHeightFromMedals(5000), 300);
    EXPECT_EQ(depot->GetObject()->Find("Banner/Name")->GetComponent<TextGraphic>()->GetText(), "depot");

    // The first arena has no unlock rule: no medals on its banner, and never dark.
    const auto yard = SpawnSection(0);
    EXPECT_FALSE(yard->GetObject()->Find("Banner/Required")->IsActive());
    EXPECT_FALSE(IsDark(yard));
    EXPECT_EQ(yard->GetObject()->Find("Banner/Number")->GetComponent<TextGraphic>()->GetText(), "1");
}

TEST_F(TrophyRoadArenaSectionUITest, TheTabExpandsAndShrinksOnceEachWay) {
    const auto section = SpawnSection(0);
    int expands = 0;
    int shrinks = 0;
    section->OnExpand.Add({section, [&expands, section](TrophyRoadArenaSectionUI::ExpandEventData data) {
                               // Adds 1 only when the event names this very section, so a wrong
                               // sender would fail the count too.
                               expands += data.sectionUI == section;
                           }});
    section->OnShrink.Add({section, [&shrinks](TrophyRoadArenaSectionUI::ShrinkEventData) { ++shrinks; }});
    const auto tab = section->GetObject()->Find("Tab")->GetRectTransform();
    const auto trigger = section->GetObject()->Find("ShrinkTrigger")->GetComponent<Image>();
    EXPECT_FALSE(trigger->IsEnabled());

    // Expand after SetExpanding(true) finds the tab already expanded and must not raise the event
    // a second time.
    section->SetExpanding(true);
    section->Expand();
    EXPECT_EQ(expands, 1);
    EXPECT_EQ(tab->Size().x, 500);
    EXPECT_TRUE(trigger->IsEnabled());

    section->Shrink();
    // The second call finds the tab shrunk already, so the count stays at one.
    section->Shrink();
    EXPECT_EQ(shrinks, 1);
    EXPECT_EQ(tab->Size().x, 200);
    EXPECT_FALSE(trigger->IsEnabled());
}

TEST_F(TrophyRoadArenaSectionUITest,
       CrossingTwoRewardsAnimatesTheLowerOneOnTheWayAndTheUpperOneAtTheNextUpdate) {
    const auto road = LoadedRoad("rows");
    const auto section = SpawnSection(0);
    // Puts both fills at the bottom before the medals change, so that the routine has a distance
    // to cover.
    section->UpdateFillsImmediately(0, 0);
    game.Step(2);
    const auto rows = RowObjects(section);
    SetMedals(30);
    road->TryUnlockMilestones(false);

    section->StartRoutine(section->CRPlayUpdatingHighestAchievedFillAnimation(30));
    game.Wait(1.1f);
    // The fill has stopped at 200, the row of the first reward, while that reward's lock is
    // partway through its shrinking.
    EXPECT_FLOAT_EQ(HeightOf(section, "Highest"), 200);
    EXPECT_GT(LockScale(rows[1]), 0);
    EXPECT_LT(LockScale(rows[1]), 1);

    game.Wait(1.6f);
    // 30 lies halfway from 20 to 40, so the fill ends at 350, halfway from 300 to 400. It has
    // passed the second reward at 300, but that lock is still whole.
    EXPECT_FLOAT_EQ(HeightOf(section, "Highest"), 350);
    EXPECT_EQ(LockScale(rows[1]), 0);
    EXPECT_EQ(LockScale(rows[2]), 1);
    // The routine moves only the fill for the highest medals; the current one waits for the update
    // below.
    EXPECT_FLOAT_EQ(HeightOf(section, "Current"), 100);

    // The update brings the section to the road's present state: the second lock opens, and the
    // current fill catches up at 350.
    section->UpdateUIImmediately();
    game.Step(2);
    EXPECT_EQ(LockScale(rows[2]), 0);
    EXPECT_FLOAT_EQ(HeightOf(section, "Current"), 350);
}

TEST_F(TrophyRoadArenaSectionUITest, EnteringAnArenaClearsItsDarkLayerAndPausesBeforeTheFillMovesOn) {
    const auto road = LoadedRoad("rows");
    const auto gate = SpawnSection(1);
    // With 0 medals the fill rests on the arena's first row, at 100.
    gate->UpdateFillsImmediately(0, 0);
    SetMedals(75);
    road->TryUnlockingArenas();
    // Unlocking the arena changes the data, while the view keeps its dark layer until the
    // animation starts.
    EXPECT_TRUE(IsDark(gate));

    gate->StartRoutine(gate->CRPlayUpdatingHighestAchievedFillAnimation(75));
    // No frame has passed, so the layer is cleared in the part of the routine that runs as soon as
    // it is started.
    EXPECT_FALSE(IsDark(gate));
    game.Wait(0.9f);
    // The fill is still held back at 0.9 seconds and has left the row by 1.4.
    EXPECT_EQ(HeightOf(gate, "Highest"), 100);
    game.Wait(0.5f);
    EXPECT_GT(HeightOf(gate, "Highest"), 100);
    game.Wait(1);
    // 75 is halfway from 50 to 100, and so the fill ends halfway between the rows at 100 and 200.
    EXPECT_FLOAT_EQ(HeightOf(gate, "Highest"), 150);
}
