/*
 * Sets up the road's tab for two lists of item families and checks that each list holds its own
 * kind. Both lists share the item type GachaItemSO, so that type does not tell crew from gear, and
 * CheckFamilies tests each manager's class instead.
 */
#include "competition/trophyroad/CrewAndGearFoundInCardsTabUI.h"

#include <algorithm>

namespace VantorGames::PvP::TrophyRoad {

void CrewAndGearFoundInCardsTabUI::Describe(Engine::Type<CrewAndGearFoundInCardsTabUI>& type) {
    type.Base<TrophyRoadFoundInCardsTabUI<GachaItemSO, GachaItemSO>>();
    type.Check(&CrewAndGearFoundInCardsTabUI::CheckFamilies);
}

void CrewAndGearFoundInCardsTabUI::CheckFamilies() const {
    const auto isCrew = [](const auto& manager) {
        return static_cast<bool>(manager.template As<CharacterManagerSO>());
    };
    const auto isGear = [](const auto& manager) {
        return static_cast<bool>(manager.template As<GearManagerSO>());
    };
    // An empty list passes, as all_of holds when there is nothing to test.
    if (!std::ranges::all_of(type1GachaItemManagerSOs, isCrew)) {
        throw Engine::InvalidField("type1GachaItemManagerSOs", "lists the crew's families only");
    }
    if (!std::ranges::all_of(type2GachaItemManagerSOs, isGear)) {
        throw Engine::InvalidField("type2GachaItemManagerSOs", "lists the gear's families only");
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
