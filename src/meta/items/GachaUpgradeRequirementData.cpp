/*
 * Looks up card costs in a list by level.
 */
#include "meta/items/GachaUpgradeRequirementData.h"

#include <algorithm>

#include "engine/content/Type.h"

void GachaUpgradeRequirementData::Describe(Engine::Type<GachaUpgradeRequirementData>& type) {
    type.Field("requiredNumOfCardsLevels", &GachaUpgradeRequirementData::m_RequiredNumOfCardsLevels);
}

int GachaUpgradeRequirementData::RequiredNumOfCardsCount() const {
    return static_cast<int>(m_RequiredNumOfCardsLevels.size());
}

int GachaUpgradeRequirementData::GetRequiredNumOfCards(int upgradeLevel) const {
    // With costs {0, 5, 10}, level 2 gives index 1 and cost 5, while level 7 is held to index 2
    // and cost 10.
    const int index = std::min(upgradeLevel - 1, RequiredNumOfCardsCount() - 1);
    // A negative index becomes a huge size_t, which at() rejects.
    return m_RequiredNumOfCardsLevels.at(static_cast<size_t>(index));
}
