/*
 * Writes the shared gacha assets as YAML files and loads them back by name for the tests built on
 * this fixture. The constructor lays down the counters, the three card templates and the asset
 * listing them, while items and gear types are added by each test. Files are written under
 * "assets/" with a ".yaml" ending, and the loaders use the same path without either. An item must
 * therefore be written before it is asked for by name.
 */
#include "meta/gacha/GachaFixture.h"

#include <fmt/format.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/base/Enum.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using namespace GachaSystem::Core;

GachaFixture::GachaFixture() {
    game.Write("assets/gacha-test/hp-boosters.yaml", "PPrefIntVariable: {key: hpBoosters}");
    game.Write("assets/gacha-test/attack-boosters.yaml", "PPrefIntVariable: {key: attackBoosters}");
    game.Write("assets/gacha-test/currency-card.yaml", R"(
        GachaCard_Currency:
          currencyTypeMapping:
            - {currencyType: Standard, thumbnail: art/ui/gift.svg}
            - {currencyType: Premium, thumbnail: art/ui/badge.svg, displayName: Gems}
          itemModules:
            - CurrencyRewardModule
            - MonoImageItemModule: {thumbnailImage: art/ui/card.svg}
            - NameItemModule: {displayName: Coins}
    )");
    // Each boosterSavingSO names one of the counter assets written above, which is where the
    // granted boosters are counted, so the paths must stay in step with those file names.
    game.Write("assets/gacha-test/booster-card.yaml", R"(
        GachaCard_Booster:
          boosterTypeMapping:
            - {boosterType: Hp, icon: art/ui/pill.svg, boosterSavingSO: gacha-test/hp-boosters}
            - {boosterType: Attack, icon: art/ui/capsule.svg, boosterSavingSO: gacha-test/attack-boosters}
          itemModules: [PvPBoosterRewardModule, MonoImageItemModule: {thumbnailImage: art/ui/card.svg}]
    )");
    game.Write("assets/gacha-test/item-card.yaml", R"(
        GachaCard_GachaItem:
          itemModules: [GachaItemCardRewardModule, NameItemModule, MonoImageItemModule, RarityItemModule]
    )");
    game.Write("assets/gacha-test/templates.yaml", R"(
        GachaCardTemplates:
          templates: [gacha-test/currency-card, gacha-test/booster-card, gacha-test/item-card]
    )");
}

void GachaFixture::WriteItem(const std::string& name, RarityType rarity, int foundInArena, bool isMaxed) {
    // Doubled braces come out as literal YAML braces, while the numbered ones are filled in. The
    // name serves as asset name, guid and, after "The", display name, so "knight" is displayed as
    // "The knight". The highest level equals the length of the requirement list and an item starts
    // at level 1: "[1]" leaves nothing to upgrade, "[1, 10]" leaves one level.
    game.Write("assets/gacha-test/" + name + ".yaml",
               fmt::format(R"(
        GachaItemSO:
          guid: {0}
          foundInArena: {1}
          itemModules:
            - NameItemModule: {{displayName: The {0}}}
            - MonoImageItemModule: {{thumbnailImage: art/ui/badge.svg}}
            - RarityItemModule: {{rarityType: {2}}}
            - CardItemModule
            - CardUpgradableItemModule: {{upgradeRequirementData: {{requiredNumOfCardsLevels: {3}}}}}
    )",
                           name, foundInArena, NameOf(rarity), isMaxed ? "[1]" : "[1, 10]"));
}

void GachaFixture::WriteGearType(const std::string& name) {
    game.Write("assets/gacha-test/" + name + ".yaml", "GearManagerSO: {analyticsName: " + name + "}");
}

Ref<GachaCardTemplates> GachaFixture::Templates() {
    return Content::Load<GachaCardTemplates>("gacha-test/templates");
}

Ref<GachaItemSO> GachaFixture::Item(const std::string& name) {
    return Content::Load<GachaItemSO>("gacha-test/" + name);
}

Ref<PPrefIntVariable> GachaFixture::Counter(const std::string& name) {
    return Content::Load<PPrefIntVariable>("gacha-test/" + name);
}

std::vector<std::string> GachaFixture::ItemNames(const Cards& cards) {
    std::vector<std::string> names;
    for (const auto& card : cards) {
        // Cards of other kinds are skipped, so the result can be shorter than the input. An item
        // card must already carry its item, because the pointer is followed without a check.
        if (const auto itemCard = std::dynamic_pointer_cast<GachaCard_GachaItem>(card)) {
            names.push_back(itemCard->GachaItemSO()->Name());
        }
    }
    return names;
}

std::map<RarityType, int> GachaFixture::RarityCounts(const Cards& cards) {
    std::map<RarityType, int> counts;
    for (const auto& card : cards) {
        if (std::dynamic_pointer_cast<GachaCard_GachaItem>(card)) {
            // The rarity is read through the card itself, not through its item. A rarity that no
            // card has gets no entry in the map, so compare against a map without zero counts.
            ++counts[ItemSOHelper::GetRarityType(*card)];
        }
    }
    return counts;
}
