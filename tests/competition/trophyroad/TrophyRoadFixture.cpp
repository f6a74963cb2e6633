/*
 * Writes the YAML assets that the trophy road tests share and gives short ways to load them back.
 * The constructor lays down a league, its arenas, the medal trackers, two rewards and a default
 * road, all as text handed to the game object. WriteRoad is the one path by which road files are
 * made, so a test can add more roads over the same league; they share the chosen arena, highest
 * arena and highest medals assets and differ in save file and sections. The accessors at the end
 * work on the loaded assets, and a road's state is brought up only when LoadedRoad calls Load on
 * it.
 */
#include "competition/trophyroad/TrophyRoadFixture.h"

#include "engine/content/Content.h"
#include "meta/arenas/PvPArenaSO.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

namespace {

// The unlock text is pasted straight behind the name module, inside the same list, so it must be
// empty or begin with a comma. With "yard" and an empty text the list becomes [NameItemModule:
// {displayName: yard}].
std::string ArenaAsset(const std::string& name, const std::string& unlock) {
    return "DroneArenaSO: {guid: rt-" + name + ", tournament: road-test/league, entryRequirementTree: " +
           "Requirement_Empty, itemModules: [NameItemModule: {displayName: " + name + "}" + unlock + "]}";
}

// Opens with a comma and leaves the list unclosed, because ArenaAsset puts it after the name
// module and adds the closing bracket itself.
std::string MedalUnlock(int medals) {
    return ", UnlockableItemModule: {unlockRequirementTree: {Requirement_Currency: "
           "{requiredAmountOfCurrency: " +
           std::to_string(medals) + ", currencyType: Medal}}}, NewItemModule";
}

}  // namespace

TrophyRoadFixture::TrophyRoadFixture() {
    game.Write("assets/road-test/league.yaml",
               "DroneTournamentSO: {arenas: [road-test/yard, road-test/depot, road-test/harbour]}");
    game.Write("assets/road-test/yard.yaml", ArenaAsset("yard", ""));
    game.Write("assets/road-test/depot.yaml", ArenaAsset("depot", MedalUnlock(100)));
    game.Write("assets/road-test/harbour.yaml", ArenaAsset("harbour", MedalUnlock(300)));
    game.Write("assets/road-test/chosen.yaml", "PvPArenaVariable: {}");
    game.Write("assets/road-test/highest-arena.yaml",
               "CurrentHighestArenaVariable: {tournamentSO: road-test/league}");
    // The tracker watches the same currencies/medals asset that WriteRoad names as currentMedals,
    // so one call of SetMedals feeds both the current and the highest amount.
    game.Write("assets/road-test/highest-medals.yaml",
               "HighestAchievedPPrefFloatTracker: {key: roadTestHighestMedals, toBeTrackedVariable: "
               "currencies/medals}");
    game.Write("assets/road-test/coins.yaml", "ShopProductSO: {currencyItems: {Standard: {value: 100}}}");
    game.Write("assets/road-test/gems.yaml", "ShopProductSO: {currencyItems: {Premium: {value: 5}}}");
    // The sections follow the order of the league's arenas, and each requirement lies between its
    // arena's own medals and the next arena's: 20, 50 and 80 below Depot's 100, then 150 and 250
    // below Harbour's 300. Harbour's empty list keeps a section without milestones in play.
    WriteRoad("road", {
                          "yard: [{requiredAmount: 20, reward: road-test/coins}, {requiredAmount: 50}, "
                          "{requiredAmount: 80, reward: road-test/gems}]",
                          "depot: [{requiredAmount: 150, reward: road-test/coins}, "
                          "{requiredAmount: 250, reward: road-test/coins}]",
                          "harbour: []",
                      });
}

// Each section must hold a colon, and the first one splits it; later colons belong to the
// milestone records and stay as they are. "depot: [{requiredAmount: 150}]" turns into "- {arenaSO:
// road-test/depot, milestones: [{requiredAmount: 150}]}". The space after the colon is carried
// over, and YAML needs it after "milestones:".
void TrophyRoadFixture::WriteRoad(const std::string& name, const std::vector<std::string>& sections) {
    std::string list;
    for (const std::string& section : sections) {
        const size_t colon = section.find(':');
        list += "\n    - {arenaSO: road-test/" + section.substr(0, colon) +
                ", milestones:" + section.substr(colon + 1) + "}";
    }
    // The name also becomes the save file's name, so roads with different names keep separate
    // records. Without sections an explicit " []" is written, as a bare key would read as null and
    // not as an empty list.
    game.Write("assets/road-test/" + name + ".yaml", R"(
TrophyRoadSO:
  saveFileName: )" + name + R"(
  currentChosenArenaVariable: road-test/chosen
  currentHighestArenaVariable: road-test/highest-arena
  currentMedals: currencies/medals
  highestAchievedMedals: road-test/highest-medals
  resourceLocation: TrophyRoad
  resourceItemId: road-)" + name + R"(
  arenaSections:)" + (sections.empty() ? std::string(" []") : list) +
                                                         "\n");
}

void TrophyRoadFixture::WriteSectionTemplate() {
    game.Write("templates/road-test/small-reward.yaml", R"(
        name: SmallReward
        rect: {}
        components: [TrophyRoadRewardUI: {lockImage: Lock, updateUIAnimDuration: 0.5}]
        children: [{name: Lock, rect: {}, components: [Image]}]
    )");
    game.Write("templates/road-test/upcoming.yaml", "{name: Upcoming, rect: {}}");
    // The prefab fields refer to the two templates written above by their paths. The section and
    // its three fills start with height 0, so a height that a test reads later comes from the view
    // and not from here. Row is inactive because it is the base for the milestone rows, and Tab
    // fills both cardsTabUI and expandableTab.
    game.Write("templates/road-test/section.yaml", R"(
        name: Section
        rect: {anchor: bottom, size: [800, 0]}
        components:
          - TrophyRoadArenaSectionUI:
              spacing: 100
              rewardUIPrefab: road-test/small-reward
              upcomingContentLabelPrefab: road-test/upcoming
              bannerUI: Banner
              milestoneBase: Row
              pointerAnchor: PointerAnchor
              fillBackground: {fillImage: Track}
              currentfill: {fillImage: Current}
              highestAchievedFill: {fillImage: Highest}
              cardsTabUI: Tab
              expandableTab: Tab
              expandTabWidth: 500
              shrinkTrigger: ShrinkTrigger
              darkLayer: Dark
        children:
          - name: Banner
            rect: {anchor: bottom, size: [800, 40]}
            components:
              - GrayscaleUI: {grayscaleMat: materials/grayscale}
              - TrophyRoadArenaBannerUI:
                  {arenaBackgroundImage: Picture, arenaIndexText: Number, arenaNameText: Name,
                   requiredAmountText: Amount, grayscaleUI: .}
            children:
              - {name: Picture, rect: {}, components: [Image]}
              - {name: Number, rect: {}, components: [Text]}
              - {name: Name, rect: {}, components: [Text]}
              - {name: Required, rect: {}, children: [{name: Amount, rect: {}, components: [Text]}]}
          - name: Row
            rect: {anchor: bottom-left, size: [800, 20]}
            active: false
            children: [{name: Amount, rect: {}, components: [Text]}, {name: Tick, rect: {}}]
          - {name: Track, rect: {anchor: bottom-left, size: [20, 0]}, components: [Image]}
          - {name: Current, rect: {anchor: bottom-left, size: [20, 0]}, components: [Image]}
          - {name: Highest, rect: {anchor: bottom-left, size: [20, 0]}, components: [Image]}
          - {name: PointerAnchor, rect: {}}
          - name: Tab
            rect: {size: [200, 300]}
            components: [CrewAndGearFoundInCardsTabUI]
          - {name: ShrinkTrigger, rect: stretch, components: [Image]}
          - {name: Dark, rect: stretch, components: [Image]}
    )");
}

void TrophyRoadFixture::SpawnCardFactory() {
    game.Spawn("components: [ProductCardGenerator: {cardTemplates: cards/templates}]");
}

Ref<TrophyRoadFixture::TrophyRoadSO> TrophyRoadFixture::Road(const std::string& name) {
    return Content::Load<TrophyRoadSO>("road-test/" + name);
}

// Some tests call this only for its effect and drop the result, then reach the same road through
// Road or MilestoneAt. Load should therefore come after the medals are set, when a test wants the
// milestones they reach to be open.
Ref<TrophyRoadFixture::TrophyRoadSO> TrophyRoadFixture::LoadedRoad(const std::string& name) {
    const auto road = Road(name);
    road->Load();
    return road;
}

Ref<PvPArenaSO> TrophyRoadFixture::Arena(const std::string& name) {
    return Content::Load<PvPArenaSO>("road-test/" + name);
}

Ref<CurrencySO> TrophyRoadFixture::Medals() {
    return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal);
}

// Walks the sections and takes each one's count off the index until it falls inside a section. On
// the default road, index 4 passes Yard's three milestones, becomes 1 and gives Depot's second,
// the one at 250. Index 5 passes Depot as well, becomes 0, finds nothing in Harbour and ends in
// null. The index must not be negative.
std::shared_ptr<TrophyRoadFixture::Milestone> TrophyRoadFixture::MilestoneAt(int index,
                                                                             const std::string& road) {
    for (const auto& section : Road(road)->ArenaSections()) {
        if (index < section->MilestonesCount()) {
            return section->Milestones()[index];
        }
        index -= section->MilestonesCount();
    }
    return nullptr;
}

// Reads the road's data record and not its Milestone objects, so a test can check what is kept
// apart from what the milestones report.
std::vector<bool> TrophyRoadFixture::SavedClaims(const std::string& road) {
    std::vector<bool> claims;
    for (const auto& state : Road(road)->Data()->milestoneStates) {
        claims.push_back(state->claimed);
    }
    return claims;
}

// Tests do not count on this alone to open milestones; they follow it with LoadedRoad or
// TryUnlockMilestones.
void TrophyRoadFixture::SetMedals(float medals) {
    Medals()->SetValue(medals);
}
