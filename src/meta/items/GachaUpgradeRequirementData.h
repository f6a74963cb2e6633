#pragma once

#include <vector>

#include "engine/object/Object.h"

namespace Engine {
template <class T>
class Type;
}

/// The cards that each upgrade level of a gacha item costs. Entry L - 1 is the cost of reaching level L, so
/// the first entry, that of the starting level, is never asked for.
class GachaUpgradeRequirementData : public Engine::Record {
public:
    static void Describe(Engine::Type<GachaUpgradeRequirementData>& type);

    GachaUpgradeRequirementData() = default;
    explicit GachaUpgradeRequirementData(std::vector<int> requiredNumOfCardsLevels)
        : m_RequiredNumOfCardsLevels(std::move(requiredNumOfCardsLevels)) {}

    /// The number of levels listed, which is the highest level.
    virtual int RequiredNumOfCardsCount() const;
    /// Levels past the list cost what the last one does. Throws std::out_of_range for an empty list or a
    /// level below 1.
    virtual int GetRequiredNumOfCards(int upgradeLevel) const;

private:
    std::vector<int> m_RequiredNumOfCardsLevels;
};
