#pragma once

#include <concepts>
#include <memory>

#include "engine/content/Type.h"
#include "meta/gacha/Requirement_GachaCard.h"
#include "meta/items/GachaUpgradeRequirementData.h"
#include "meta/items/UpgradableItemModule.h"

/// Levels that cost cards of the item itself, as many as the data lists.
template <std::derived_from<GachaUpgradeRequirementData> T>
class GachaUpgradableItemModule : public UpgradableItemModule {
public:
    static void Describe(Engine::Type<GachaUpgradableItemModule>& type) {
        type.template Base<UpgradableItemModule>();
        type.Field("upgradeRequirementData", &GachaUpgradableItemModule::m_UpgradeRequirementData);
    }

    int MaxUpgradeLevel() const override { return m_UpgradeRequirementData.RequiredNumOfCardsCount(); }

    /// A new card requirement on every call: holding the cards meets it, paying takes them.
    RequirementList GetUpgradeRequirementsOfLevel(int upgradeLevel) const override {
        return {std::make_shared<Requirement_GachaCard>(
            m_UpgradeRequirementData.GetRequiredNumOfCards(upgradeLevel), GetItemSO())};
    }

protected:
    GachaUpgradableItemModule() = default;

private:
    T m_UpgradeRequirementData;
};

/// The card costs of the usual gacha item: one list of counts.
class CardUpgradableItemModule : public GachaUpgradableItemModule<GachaUpgradeRequirementData> {};
