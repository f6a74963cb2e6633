#pragma once

#include "competition/trophyroad/TrophyRoadFoundInCardsTabUI.h"

namespace VantorGames::PvP::TrophyRoad {

/// The road's tab over the game's collectibles: the crew's family first, then the gear's families.
class CrewAndGearFoundInCardsTabUI : public TrophyRoadFoundInCardsTabUI<GachaItemSO, GachaItemSO> {
public:
    static void Describe(Engine::Type<CrewAndGearFoundInCardsTabUI>& type);

private:
    /// Refuses a family of the other kind in either list.
    void CheckFamilies() const;
};

}  // namespace VantorGames::PvP::TrophyRoad
