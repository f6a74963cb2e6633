#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "competition/CompetitionGame.h"
#include "competition/trophyroad/TrophyRoadSO.h"
#include "meta/unpack/AbstractCardController.h"

class CurrencySO;
class PvPArenaSO;

/// A card view that keeps the group that it was given to show.
class ShownCard : public VantorGames::UnpackAnimation::AbstractCardController {
public:
    void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override {
        group = cardInfo;
        inSummary = isInSummary;
    }
    void ToggleTitleVisibility(bool) override {}

    GachaSystem::Core::DuplicateGachaCardsGroup group;
    bool inSummary = false;
};

/// A league of three arenas (Yard, open from the start; Depot at 100 medals; Harbour at 300) and a road over
/// it whose current medals are the Medal currency itself. Yard's milestones ask for 20 (100 coins), 50 (no
/// reward) and 80 (5 gems), Depot's for 150 and 250 (100 coins each); Harbour has none. Every asset lives
/// under "road-test/"; the road saves to the file "road".
class TrophyRoadFixture : public testing::Test {
protected:
    using TrophyRoadSO = VantorGames::PvP::TrophyRoad::TrophyRoadSO;
    using Milestone = TrophyRoadSO::Milestone;

    TrophyRoadFixture();

    /// Writes the road "road-test/<name>" over the league with these sections, each an arena's name and its
    /// milestones, written as records.
    void WriteRoad(const std::string& name, const std::vector<std::string>& sections);
    /// The section view "road-test/section": rows of 100 units, a reward view whose only part is its padlock,
    /// and the parts named as the fields that they fill.
    void WriteSectionTemplate();
    /// A card factory in the scene, from the game's own card templates.
    void SpawnCardFactory();

    static Engine::Ref<TrophyRoadSO> Road(const std::string& name = "road");
    /// The loaded road.
    static Engine::Ref<TrophyRoadSO> LoadedRoad(const std::string& name = "road");
    static Engine::Ref<PvPArenaSO> Arena(const std::string& name);
    static Engine::Ref<CurrencySO> Medals();
    /// The milestone at that place of the whole road, counted from 0.
    static std::shared_ptr<Milestone> MilestoneAt(int index, const std::string& road = "road");
    /// The claimed flags of the road's saved record, in order.
    static std::vector<bool> SavedClaims(const std::string& road = "road");

    /// Sets the Medal balance, which the highest medals follow.
    static void SetMedals(float medals);

    CompetitionGame game{[](Engine::TypeRegistry& types) { types.Add<ShownCard>(); }};
};
