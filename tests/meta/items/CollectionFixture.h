/*
 * Writes five crew items, the variable for the one in use and their manager into a test game's
 * content, and loads items and manager back by path. WriteCrew has to run first, because Bot and
 * Bots load what it has written. The manager and the variable name each other, and some items name
 * themselves in their unlock requirement, so the paths here have to change together.
 */
#pragma once

#include <string>

#include "engine/content/Content.h"
#include "meta/MetaGame.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSO.h"

/// A crew of five gacha items, one for each way of getting one: Ace is owned from the start and levels up
/// with cards (2, then 4), Goldie costs 400 coins, Jewel 60 gems, Screen three ads, and Scout a card from a
/// pack. Ace is in use.
inline void WriteCrew(MetaGame& game) {
    // Members differ in name and unlock rule alone. The card levels [0, 2, 4] give three levels:
    // reaching the second takes 2 cards, the third 4 more, and there is none after that.
    const auto write = [&game](const std::string& name, const std::string& unlock) {
        game.Write("assets/bots/" + name + ".yaml", R"(
            GachaItemSO:
              itemModules:
                - NameItemModule: {displayName: )" + name +
                                                        R"(}
                - MonoImageItemModule: {thumbnailImage: art/ui/badge.svg}
                - RarityItemModule: {rarityType: Epic}
                - UnlockableItemModule: )" + unlock + R"(
                - CardItemModule
                - CardUpgradableItemModule: {upgradeRequirementData: {requiredNumOfCardsLevels: [0, 2, 4]}}
                - NewItemModule
        )");
    };
    write("Ace", "{defaultIsUnlocked: true}");
    // No currency type is given here, and the price is paid in standard coins; Jewel has to name
    // Premium.
    write("Goldie", "{unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 400}}}");
    write("Jewel",
          "{unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 60, currencyType: "
          "Premium}}}");
    write("Screen",
          "{unlockRequirementTree: {Requirement_RewardedAd: {requiredRewardedAd: 3, itemSO: bots/Screen}}}");
    write(
        "Scout",
        "{unlockRequirementTree: {Requirement_GachaCard: {requiredNumOfCards: 1, gachaItemSO: bots/Scout}}}");
    game.Write("assets/bots/in-use.yaml",
               "PPrefItemSOVariable: {key: botInUse, itemSOList: bots/manager, initialValue: bots/Ace}");
    // The cells of a list follow this order, so Goldie is at index 1, which the detail panel's
    // test relies on.
    game.Write("assets/bots/manager.yaml", R"(
        CharacterManagerSO:
          initialValue: [bots/Ace, bots/Goldie, bots/Jewel, bots/Screen, bots/Scout]
          currentItemInUse: bots/in-use
          resourceLocation: Upgrade
          itemUsedEventCode: CollectionEventCode.OnCrewUsed
          itemSelectedEventCode: CollectionEventCode.OnCrewSelected
          itemUnlockedEventCode: CollectionEventCode.OnCrewUnlocked
    )");
}

inline std::shared_ptr<ItemSO> Bot(const std::string& name) {
    return Engine::Content::Load<ItemSO>("bots/" + name).Share();
}

inline Engine::Ref<ItemManagerSO<>> Bots() {
    return Engine::Content::Load<ItemManagerSO<>>("bots/manager");
}
