// The import tool's setters and the tuning printouts of the random pack.

#include <algorithm>
#include <stdexcept>

#include "core/helpers/extensions/WeightedPicks.h"
#include "engine/base/Log.h"
#include "meta/gacha/BaseGachaPack.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/RarityItemModule.h"

using namespace Engine;

namespace GachaSystem::Core {

namespace {

/// How many packs or draws a printout adds up.
constexpr int printedDraws = 50;

}  // namespace

// Replaces the Standard list with a single range; the third value is fixed at 1 and cannot be
// chosen through this setter.
void BaseGachaPack::SetMoneyRange(float min, float max) {
    SetCurrencyAmount(CurrencyType::Standard, {min, max, 1});
}

void BaseGachaPack::SetGemRange(float min, float max) {
    SetCurrencyAmount(CurrencyType::Premium, {min, max, 1});
}

// Each call overwrites the currency's list with one entry, so a second call for the same type
// replaces the first instead of adding to it. A type other than Premium or Standard changes
// neither list.
void BaseGachaPack::SetCurrencyAmount(CurrencyType type, const CurrencyRngInfo& info) {
    if (type == CurrencyType::Premium) {
        gemCardRngInfos = {info};
    } else if (type == CurrencyType::Standard) {
        moneyCardRngInfos = {info};
    }
}

// Rebuilds the list from scratch in the order given. A booster type named twice keeps two entries,
// and an empty input leaves no booster to pick.
void BaseGachaPack::SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& weights) {
    boosterCardRngInfos.clear();
    for (const auto& [boosterType, weight] : weights) {
        boosterCardRngInfos.emplace_back(boosterType, weight);
    }
}

void BaseGachaPack::SetGuaranteeAmount(int epic, int legendary) {
    SetGuaranteedCardsCount(RarityType::Epic, epic);
    SetGuaranteedCardsCount(RarityType::Legendary, legendary);
}

// The rates are stored as passed, unlike the percents of the drop rate tables below, which are
// divided by 100. The whole gear list is replaced.
void BaseGachaPack::SetGearRarityDropRate(float common, float epic, float legendary) {
    SetItemRarityDropRate(
        ItemType::Gear,
        {{RarityType::Common, common}, {RarityType::Epic, epic}, {RarityType::Legendary, legendary}});
}

void BaseGachaPack::SetCharacterRarityDropRate(float common, float epic, float legendary) {
    SetItemRarityDropRate(
        ItemType::Character,
        {{RarityType::Common, common}, {RarityType::Epic, epic}, {RarityType::Legendary, legendary}});
}

// The conditional picks the member itself, not a copy, so the assignment lands in the pack. Any
// type other than Character ends up in the gear list.
void BaseGachaPack::SetItemRarityDropRate(ItemType type, const std::vector<ItemCardRngInfo>& weights) {
    (type == ItemType::Character ? characterCardRngInfos : gearCardRngInfos) = weights;
}

// Sorts the characters into one table per rarity, in the order in which each rarity first turns
// up. Common A at 20, Epic B at 5 and Common C at 30 give a Common table with A 0.2 and C 0.3,
// then an Epic table with B 0.05. A null `percents` just empties the tables. Each character must
// be set, because its rarity is read through the reference.
void BaseGachaPack::SetCharacterDropRateTable(
    const std::vector<std::pair<Ref<GachaItemSO>, float>>* percents) {
    characterDropRateTables.clear();
    if (!percents) {
        return;
    }
    for (const auto& [character, percent] : *percents) {
        const RarityType rarity = ItemSOHelper::GetRarityType(*character);
        auto table = std::ranges::find(characterDropRateTables, rarity, &CharacterDropRateTable::rarity);
        if (table == characterDropRateTables.end()) {
            characterDropRateTables.emplace_back().rarity = rarity;
            // Growing the vector may move its elements, so the iterator is taken anew and not
            // reused from the search.
            table = characterDropRateTables.end() - 1;
        }
        table->dropRates.emplace_back(character, percent / 100);
    }
}

// Unlike the characters, the gear goes into one single table, grouped inside it by gear manager
// and not by rarity. Null leaves no table, while an empty list still leaves one table without
// rates.
void BaseGachaPack::SetGearDropRateTable(const std::vector<std::pair<GearInfo, float>>* percents) {
    gearTypeDropRateTables.clear();
    if (!percents) {
        return;
    }
    GearDropRateTable table;
    for (const auto& [gear, percent] : *percents) {
        auto gearType =
            std::ranges::find(table.dropRates, gear.gearManagerSO, &GearTypeDropRate::gearTypeManagerSO);
        if (gearType == table.dropRates.end()) {
            table.dropRates.emplace_back().gearTypeManagerSO = gear.gearManagerSO;
            // As with the character tables, adding an element invalidates the old iterator.
            gearType = table.dropRates.end() - 1;
        }
        gearType->gearDropRates.emplace_back(gear.gearSO, percent / 100);
    }
    gearTypeDropRateTables.push_back(std::move(table));
}

// Draws only rarities at first and tallies them; the cards are then made from the tallies in one
// go, after the drop rate tables have been adjusted. A turn that picks nothing is skipped, so the
// tally can be lower than `cardCount`.
BaseGachaPack::Cards BaseGachaPack::GenerateGearCards(int cardCount) {
    ItemCardCount counts;
    for (int turn = 0; turn < cardCount; ++turn) {
        if (const auto* picked = ExtensionMethods::GetRandomRedistribute(gearCardRngInfos)) {
            counts.AddOne(picked->rarity);
        }
    }
    AdjustGearDropRateTables();
    Cards cards;
    AddItemCards(ItemType::Gear, counts, cards);
    return cards;
}

// Works like the gear draw, but a drawn rarity without an available character is lowered before it
// is counted. The available characters are looked up once and serve every turn.
BaseGachaPack::Cards BaseGachaPack::GenerateCharacterCards(int cardCount) {
    const auto available = GetAllAvailableCharacterSO();
    ItemCardCount counts;
    for (int turn = 0; turn < cardCount; ++turn) {
        const auto* picked = ExtensionMethods::GetRandomRedistribute(characterCardRngInfos);
        if (!picked) {
            continue;
        }
        RarityType rarity = picked->rarity;
        // Steps go only downwards, so the loop ends at an available rarity or with an exception.
        // If only Common characters are available, a drawn Legendary goes to Epic, then to Common,
        // and is tallied as Common.
        while (!IsAvailable(available, rarity)) {
            if (rarity == RarityType::Legendary) {
                rarity = RarityType::Epic;
            } else if (rarity == RarityType::Epic) {
                rarity = RarityType::Common;
            } else if (rarity == RarityType::Common) {
                throw std::runtime_error("There is no characters in list");
            } else {
                throw std::runtime_error(
                    fmt::format("This rarity: {} is not contain in the game", NameOf(rarity)));
            }
        }
        counts.AddOne(rarity);
    }
    AdjustCharacterDropRateTables();
    Cards cards;
    AddItemCards(ItemType::Character, counts, cards);
    return cards;
}

// Logs each group's share of the cards, largest group first; the stable sort keeps groups of equal
// size in the order of their first cards. With `isRarityCardsOnly`, cards without a rarity module
// are left out of both the line and the total.
void BaseGachaPack::PrintShares(const Cards& cards, bool isRarityCardsOnly) const {
    auto groups = GachaSystemExtension::GroupDuplicate(cards);
    std::ranges::stable_sort(groups, std::greater<>(), &DuplicateGachaCardsGroup::cardsAmount);
    const auto isCounted = [isRarityCardsOnly](const DuplicateGachaCardsGroup& group) {
        return !isRarityCardsOnly || group.representativeCard->GetModule<RarityItemModule>() != nullptr;
    };

    // Summing only the counted groups makes the printed shares add up to 100% apart from rounding:
    // groups of 6 and 2 print 75.00% and 25.00%. With nothing counted the total is 0, but then no
    // group reaches the division.
    int total = 0;
    for (const auto& group : groups) {
        total += isCounted(group) ? group.cardsAmount : 0;
    }
    std::string line;
    for (const auto& group : groups) {
        if (isCounted(group)) {
            line += fmt::format("{} = {:.2f}% ", group.representativeCard->ToString(),
                                100.0 * group.cardsAmount / total);
        }
    }
    Log::Info("{}", line);
}

// Pools the cards of all the packs before working out shares, so the figures describe the whole
// sample and vary from run to run.
void BaseGachaPack::PrintGeneratedCards() {
    Cards cards;
    for (int pack = 0; pack < printedDraws; ++pack) {
        const Cards drawn = GenerateCards();
        cards.insert(cards.end(), drawn.begin(), drawn.end());
    }
    PrintShares(cards, true);
}

// Each draw makes as many cards as a whole pack holds, all of them characters: at 8 cards a pack,
// the 50 draws ask for 400.
void BaseGachaPack::PrintGeneratedCharacterCards() {
    Cards cards;
    for (int draw = 0; draw < printedDraws; ++draw) {
        const Cards drawn = GenerateCharacterCards(TotalCardsCount());
        cards.insert(cards.end(), drawn.begin(), drawn.end());
    }
    PrintShares(cards, false);
}

void BaseGachaPack::PrintGeneratedGearCards() {
    Cards cards;
    for (int draw = 0; draw < printedDraws; ++draw) {
        const Cards drawn = GenerateGearCards(TotalCardsCount());
        cards.insert(cards.end(), drawn.begin(), drawn.end());
    }
    PrintShares(cards, false);
}

// Adjusts first, so that the printout follows the current tables and not an earlier adjustment.
// Probabilities are held as fractions and printed as percents, 0.125 as 12.50.
void BaseGachaPack::PrintAdjustedGearDropRateTable() {
    AdjustGearDropRateTables();
    std::string line;
    for (const GearDropRateTable& table : adjustedGearTypeDropRateTables) {
        for (const GearTypeDropRate& gearType : table.dropRates) {
            for (const auto& gear : gearType.gearDropRates) {
                line += fmt::format("{} {:.2f} /", ItemSOHelper::GetDisplayName(*gear.itemSO),
                                    gear.probability * 100);
            }
        }
    }
    Log::Info("{}", line);
}

// The character tables hold their rates directly, without the manager level that the gear tables
// have.
void BaseGachaPack::PrintAdjustedCharacterDropRateTable() {
    AdjustCharacterDropRateTables();
    std::string line;
    for (const CharacterDropRateTable& table : adjustedCharacterDropRateTables) {
        for (const CharacterDropRate& character : table.dropRates) {
            line += fmt::format("{} {:.2f} /", ItemSOHelper::GetDisplayName(*character.characterSO),
                                character.probability * 100);
        }
    }
    Log::Info("{}", line);
}

}  // namespace GachaSystem::Core
