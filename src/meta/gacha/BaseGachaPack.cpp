// The drawing of a pack's cards. Its drop-rate tables and their adjustment are in BaseGachaPackRates.cpp.

#include "meta/gacha/BaseGachaPack.h"

#include <algorithm>

#include "core/helpers/RandomHelper.h"
#include "core/helpers/extensions/WeightedPicks.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "meta/gacha/GachSystemConfigs.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/gacha/GachaCard_Booster.h"
#include "meta/gacha/GachaCard_Currency.h"
#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/economy/ResourceLocation.h"

using namespace Engine;
using Quenloft::Helpers::RandomHelper::RandomRange;

namespace GachaSystem::Core {

namespace {

// Opening a pack spends a budget of slots that starts at TotalCardsCount: first a coin card and a
// gem card, then boosters, and what is left goes to item cards. Item cards are first only counted,
// by family and rarity, against the authored tables. The counts then become cards through weighted
// picks from the adjusted tables. Those tables are state kept on the pack, so each family's Adjust
// call has to run before its cards are added. A pick that comes back null adds no card, so a pack
// can end up smaller than its total.
constexpr RarityType itemRarities[] = {RarityType::Common, RarityType::Epic, RarityType::Legendary};

}  // namespace

// The adjusted tables are not registered, as the Adjust methods derive them from the authored ones
// listed here.
void BaseGachaPack::Describe(Type<BaseGachaPack>& type) {
    type.Base<GachaPack>();
    type.Field("foundInArena", &BaseGachaPack::foundInArena);
    type.Field("downRatio", &BaseGachaPack::m_DownRatio);
    type.Field("noBoosterProb", &BaseGachaPack::noBoosterProb);
    type.Field("minBoosterCardsCount", &BaseGachaPack::minBoosterCardsCount);
    type.Field("maxBoosterCardsCount", &BaseGachaPack::maxBoosterCardsCount);
    type.Field("boosterCardRngInfos", &BaseGachaPack::boosterCardRngInfos);
    type.Field("moneyCardRngInfos", &BaseGachaPack::moneyCardRngInfos);
    type.Field("gemCardRngInfos", &BaseGachaPack::gemCardRngInfos);
    type.Field("gearCardProbability", &BaseGachaPack::gearCardProbability);
    type.Field("gearCardRngInfos", &BaseGachaPack::gearCardRngInfos);
    type.Field("gearTypeDropRateTables", &BaseGachaPack::gearTypeDropRateTables);
    type.Field("characterCardProbability", &BaseGachaPack::characterCardProbability);
    type.Field("characterCardRngInfos", &BaseGachaPack::characterCardRngInfos);
    type.Field("characterDropRateTables", &BaseGachaPack::characterDropRateTables);
}

// With a total of 8, a coin card, a gem card and 3 boosters leave 3 item cards to count.
BaseGachaPack::Cards BaseGachaPack::GenerateCards() {
    int remaining = TotalCardsCount();
    Cards cards;
    AddCurrencyCard(moneyCardRngInfos, CurrencyType::Standard, remaining, cards);
    AddCurrencyCard(gemCardRngInfos, CurrencyType::Premium, remaining, cards);
    AddBoosterCards(remaining, cards);

    ItemCardCount gear;
    ItemCardCount characters;
    CountItemCards(remaining, gear, characters);

    // Counting reads the authored tables, but the ByRarity methods read the adjusted ones; without
    // this step they would pick from the tables of an earlier opening, or from none.
    AdjustGearDropRateTables();
    AddItemCards(ItemType::Gear, gear, cards);
    AdjustCharacterDropRateTables();
    AddItemCards(ItemType::Character, characters, cards);
    return cards;
}

void BaseGachaPack::AddCurrencyCard(const std::vector<CurrencyRngInfo>& infos, CurrencyType type,
                                    int& remaining, Cards& cards) {
    // With a total of 1 the coin card takes the only slot and the gem card is skipped here.
    if (remaining <= 0) {
        return;
    }
    // A null pick returns without touching `remaining`, so the slot passes on to the later kinds
    // of card.
    const auto* picked = ExtensionMethods::GetRandomRedistribute(infos);
    if (!picked) {
        return;
    }
    if (auto card = CardTemplates()->Generate<GachaCard_Currency>(
            {picked->Amount(), type, ResourceLocationProvider()})) {
        cards.push_back(std::move(card));
    }
    // Once an entry was picked the slot is spent, even if the template gave no card.
    --remaining;
}

void BaseGachaPack::AddBoosterCards(int& remaining, Cards& cards) {
    // With noBoosterProb at 0.3, a draw of 0.25 ends here and a draw of 0.31 goes on to the
    // boosters.
    if (remaining <= 0 || !(Random::Value() > noBoosterProb)) {
        return;
    }

    // The boosters do not look at what remains: they may leave no room for item cards.
    const int count = RandomRange(minBoosterCardsCount, maxBoosterCardsCount + 1);
    for (int turn = 0; turn < count; ++turn) {
        const auto* picked = ExtensionMethods::GetRandomRedistribute(boosterCardRngInfos);
        if (!picked) {
            // A failed pick uses up a turn but not a slot, which stays free for an item card.
            continue;
        }
        if (auto card = CardTemplates()->Generate<GachaCard_Booster>({picked->boosterType})) {
            cards.push_back(std::move(card));
        }
        --remaining;
    }
}

// Only decides how many cards each family gets of each rarity; the items themselves are picked
// later. `itemCards` may be zero or negative after the boosters, and then nothing is counted.
void BaseGachaPack::CountItemCards(int itemCards, ItemCardCount& gear, ItemCardCount& characters) const {
    int guaranteedEpic = GetGuaranteedCardsCount(RarityType::Epic);
    int guaranteedLegendary = GetGuaranteedCardsCount(RarityType::Legendary);
    const std::vector<ItemTypeRandom> types{
        {ItemType::Gear, gearCardRngInfos, gearCardProbability},
        {ItemType::Character, characterCardRngInfos, characterCardProbability},
    };
    const auto availableCharacters = GetAllAvailableCharacterSO();
    const auto availableGear = GetAllAvailableGearSO();

    for (int turn = 0; turn < itemCards; ++turn) {
        // The family is drawn first, for guaranteed cards too, because each family has its own
        // rarity weights.
        const ItemTypeRandom* type = ExtensionMethods::GetRandomRedistribute(types);
        if (!type) {
            Log::Error("RngInfos is null");
            continue;
        }

        RarityType rarity;
        // Guarantees are spent legendary first and before availability is checked, so a guaranteed
        // legendary can still step down below. With 1 legendary and 2 epics guaranteed, the first
        // three counted cards start as legendary, epic, epic.
        if (guaranteedLegendary > 0) {
            rarity = RarityType::Legendary;
            --guaranteedLegendary;
        } else if (guaranteedEpic > 0) {
            rarity = RarityType::Epic;
            --guaranteedEpic;
        } else if (const auto* picked = ExtensionMethods::GetRandomRedistribute(*type->itemCardRngInfos)) {
            rarity = picked->rarity;
        } else {
            // Without a rarity the turn is lost and the pack gets one card fewer.
            continue;
        }

        // A rarity that the drawn family lacks goes to the other family, and else one rarity down.
        const bool isGear = type->itemType == ItemType::Gear;
        ItemCardCount& own = isGear ? gear : characters;
        ItemCardCount& other = isGear ? characters : gear;
        const auto& ownAvailable = isGear ? availableGear : availableCharacters;
        const auto& otherAvailable = isGear ? availableCharacters : availableGear;
        // If a legendary gear card is drawn and neither family has a legendary, the rarity becomes
        // epic; if only the characters have an epic, they get the card. The loop ends at the
        // latest after Common, where the card is dropped.
        while (true) {
            if (IsAvailable(ownAvailable, rarity)) {
                own.AddOne(rarity);
                break;
            }
            if (IsAvailable(otherAvailable, rarity)) {
                other.AddOne(rarity);
                break;
            }
            if (rarity == RarityType::Legendary) {
                rarity = RarityType::Epic;
            } else if (rarity == RarityType::Epic) {
                rarity = RarityType::Common;
            } else {
                break;
            }
        }
    }
}

void BaseGachaPack::AddItemCards(ItemType type, const ItemCardCount& counts, Cards& cards) {
    for (const RarityType rarity : itemRarities) {
        const int count = counts.CountOf(rarity);
        const Cards made = type == ItemType::Gear ? GenerateGearCardByRarity(rarity, count)
                                                  : GenerateCharacterCardByRarity(rarity, count);
        cards.insert(cards.end(), made.begin(), made.end());
    }
}

BaseGachaPack::Cards BaseGachaPack::GenerateCharacterCardByRarity(RarityType rarity, int cardCount) {
    Cards cards;
    // Points into the adjusted tables, so it holds only until the next
    // AdjustCharacterDropRateTables.
    const CharacterDropRateTable* table = GetCharacterDropRateTableByRarity(rarity);
    AddClumps(
        cardCount,
        [table]() -> Ref<GachaItemSO> {
            const auto* picked = table ? ExtensionMethods::GetRandomRedistribute(table->dropRates) : nullptr;
            return picked ? picked->characterSO : nullptr;
        },
        cards);
    return cards;
}

BaseGachaPack::Cards BaseGachaPack::GenerateGearCardByRarity(RarityType rarity, int cardCount) {
    Cards cards;
    // A local copy, which the lambda may hold by reference because AddClumps uses it only during
    // the call.
    const auto entries = GetGearDropRateTableByRarity(rarity);
    AddClumps(
        cardCount,
        [&entries]() -> Ref<GachaItemSO> {
            const auto* picked = ExtensionMethods::GetRandomRedistribute(entries);
            return picked ? picked->itemSO : nullptr;
        },
        cards);
    return cards;
}

void BaseGachaPack::AddClumps(int cardCount, const std::function<Ref<GachaItemSO>()>& pickItem,
                              Cards& cards) {
    if (cardCount <= 0) {
        return;
    }

    const int clumpCount =
        cardCount <= GachSystemConfigs::MAX_CARD_TO_SLIPT_GROUP
            ? 1
            : RandomRange(GachSystemConfigs::MIN_GROUP_TO_RANDOM, GachSystemConfigs::MAX_GROUP_TO_RANDOM);
    // Filled from the last clump to the first, so that the first takes what is left.
    std::vector<int> sizes(clumpCount);
    int left = cardCount;
    for (int clump = clumpCount; clump >= 1; --clump) {
        const float share = clump == 1 ? 1.0f : RandomRange(0.5f, 1.5f);
        // The sizes always add up to cardCount, as the last turn has share 1 and takes all that is
        // left. For 10 cards in two clumps, a share of 1.3 gives floor(10 / 2 * 1.3) = 6 to the
        // second clump and 4 to the first.
        sizes[clump - 1] = FloorToInt(static_cast<float>(left) / static_cast<float>(clump) * share);
        left -= sizes[clump - 1];
    }

    for (const int size : sizes) {
        // One pick serves the whole clump, and two clumps may pick the same item. A clump of size
        // 0 still picks but adds nothing.
        const Ref<GachaItemSO> item = pickItem();
        const auto card = item ? CardTemplates()->Generate<GachaCard_GachaItem>({item}) : nullptr;
        if (card) {
            // The entries share one card object, so a change made through one of them shows in
            // all.
            cards.insert(cards.end(), size, card);
        }
    }
}

}  // namespace GachaSystem::Core
