// The pack's drop-rate tables: their entries, and the odds that the pack adjusts to the player's arena and
// to the items at their highest level.

#include <algorithm>
#include <stdexcept>

#include "core/helpers/RandomHelper.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "meta/gacha/BaseGachaPack.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using Quenloft::Helpers::RandomHelper::RandomRange;

namespace GachaSystem::Core {

namespace {

/// Moves weight from the items at their highest level to the others, in proportion to the others' weights:
/// each maxed item keeps `downRatio` of its weight. Returns whether any entry was maxed. With
/// `isAllMaxedKept` a list in which every item is maxed stays as it is.
template <class Entry, class ItemOf>
bool ShiftWeightFromMaxed(std::vector<Entry>& entries, float downRatio, bool isAllMaxedKept, ItemOf itemOf) {
    // Pointers into `entries`, valid because the vector is not resized here. Every entry's item
    // must be set, since it is dereferenced below; both callers filter out null items first.
    std::vector<Entry*> maxed;
    std::vector<Entry*> others;
    for (Entry& entry : entries) {
        (ItemSOHelper::IsMaxUpgradeLevel(*itemOf(entry)) ? maxed : others).push_back(&entry);
    }
    // When all are maxed and kept, the result is still true although no weight has changed.
    if (maxed.empty() || (others.empty() && isAllMaxedKept)) {
        return !maxed.empty();
    }

    // With downRatio 0.2, a maxed item of 0.5 and others of 0.3 and 0.2, the maxed one keeps 0.1
    // and loses 0.4. The others are multiplied by 0.4 / 0.5 + 1 = 1.8 and become 0.54 and 0.36, so
    // the sum stays 1.
    float lost = 0;
    for (Entry* entry : maxed) {
        lost += entry->probability * (1 - downRatio);
        entry->probability *= downRatio;
    }
    float total = 0;
    for (const Entry* entry : others) {
        total += entry->probability;
    }
    // Others that weigh nothing take no share, rather than all becoming NaN and never drawn again.
    if (total > 0) {
        for (Entry* entry : others) {
            entry->probability *= lost / total + 1;
        }
    }
    return true;
}

}  // namespace

void BaseGachaPack::BoosterCardRngInfo::Describe(Type<BoosterCardRngInfo>& type) {
    type.Field("boosterType", &BoosterCardRngInfo::boosterType);
    type.Field("probability", &BoosterCardRngInfo::probability);
}

void BaseGachaPack::CurrencyRngInfo::Describe(Type<CurrencyRngInfo>& type) {
    type.Field("min", &CurrencyRngInfo::min);
    type.Field("max", &CurrencyRngInfo::max);
    type.Field("probability", &CurrencyRngInfo::probability);
}

int BaseGachaPack::CurrencyRngInfo::GetRandomAmount() const {
    // Between 10 and 20, a draw of 19.9 gives 19.
    return TruncateToInt(RandomRange(min, max));
}

void BaseGachaPack::ItemCardRngInfo::Describe(Type<ItemCardRngInfo>& type) {
    type.Field("rarity", &ItemCardRngInfo::rarity);
    type.Field("probability", &ItemCardRngInfo::probability);
}

void BaseGachaPack::ItemCardCount::AddOne(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common:
            ++commonCount;
            break;
        case RarityType::Epic:
            ++epicCount;
            break;
        case RarityType::Legendary:
            ++legendaryCount;
            break;
        // Other rarities are dropped without notice. A further rarity needs a case here and in
        // CountOf, an entry in itemRarities and a step in the fallback of CountItemCards.
        default:
            break;
    }
}

int BaseGachaPack::ItemCardCount::CountOf(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Common:
            return commonCount;
        case RarityType::Epic:
            return epicCount;
        case RarityType::Legendary:
            return legendaryCount;
        default:
            return 0;
    }
}

void BaseGachaPack::CharacterDropRate::Describe(Type<CharacterDropRate>& type) {
    type.Field("characterSO", &CharacterDropRate::characterSO);
    type.Field("probability", &CharacterDropRate::probability);
}

// Weights are fractions, so 0.25 is shown as 25%. The character must be set, as it is
// dereferenced.
std::string BaseGachaPack::CharacterDropRate::ToString() const {
    return fmt::format("{}{}%", ItemSOHelper::GetInternalName(*characterSO), probability * 100);
}

void BaseGachaPack::GearTypeDropRate::GearDropRate::Describe(Type<GearDropRate>& type) {
    type.Field("itemSO", &GearDropRate::itemSO);
    type.Field("probability", &GearDropRate::probability);
}

// The type's weight has no field of its own, because Probability() derives it from the gear.
void BaseGachaPack::GearTypeDropRate::Describe(Type<GearTypeDropRate>& type) {
    type.Field("gearTypeManagerSO", &GearTypeDropRate::gearTypeManagerSO);
    type.Field("gearDropRates", &GearTypeDropRate::gearDropRates);
}

// Summed anew on every call, so it follows each change to the gear's weights; a type without gear
// weighs 0.
float BaseGachaPack::GearTypeDropRate::Probability() const {
    float sum = 0;
    for (const GearDropRate& gear : gearDropRates) {
        sum += gear.probability;
    }
    return sum;
}

void BaseGachaPack::GearTypeDropRate::SetProbability(float) {
    // To rescale a type, multiply the weight of each piece of gear, as
    // GetAdjustedGearTypeDropRates does.
    throw std::logic_error("A gear type weighs what its gear weighs; set the gear's weights instead");
}

// The list is not refreshed when gearDropRates changes later, so the entries have to be complete
// before the first call. Null items are kept here and left out by AvailableOf.
const std::vector<Ref<GachaItemSO>>& BaseGachaPack::GearTypeDropRate::AllItemSO() const {
    if (allItemSO.empty()) {
        for (const GearDropRate& gear : gearDropRates) {
            allItemSO.push_back(gear.itemSO);
        }
    }
    return allItemSO;
}

std::string BaseGachaPack::GearTypeDropRate::ToString() const {
    return fmt::format("{}{}%", gearTypeManagerSO->AnalyticsName(), Probability() * 100);
}

void BaseGachaPack::CharacterDropRateTable::Describe(Type<CharacterDropRateTable>& type) {
    type.Base<DropRateTable<CharacterDropRate>>();
    type.Field("rarity", &CharacterDropRateTable::rarity);
}

// Filled on the first call, so later changes to dropRates do not show. Null items are copied along
// with the rest.
const std::vector<Ref<GachaItemSO>>& BaseGachaPack::CharacterDropRateTable::AllItemSO() const {
    if (allItemSO.empty()) {
        for (const CharacterDropRate& character : dropRates) {
            allItemSO.push_back(character.characterSO);
        }
    }
    return allItemSO;
}

void BaseGachaPack::GearDropRateTable::Describe(Type<GearDropRateTable>& type) {
    type.Base<DropRateTable<GearTypeDropRate>>();
}

// Lists managers and not gear; whoever needs the gear itself has to go through each type's own
// AllItemSO.
const std::vector<Ref<ItemManagerSO<>>>& BaseGachaPack::GearDropRateTable::AllItemSO() const {
    if (allItemSO.empty()) {
        for (const GearTypeDropRate& gearType : dropRates) {
            allItemSO.push_back(gearType.gearTypeManagerSO);
        }
    }
    return allItemSO;
}

// The result points into the working tables, so the next AdjustCharacterDropRateTables makes it
// invalid. Before the first adjustment there are no working tables and the result is null.
const BaseGachaPack::CharacterDropRateTable* BaseGachaPack::GetCharacterDropRateTableByRarity(
    RarityType rarity) const {
    const auto found =
        std::ranges::find(adjustedCharacterDropRateTables, rarity, &CharacterDropRateTable::rarity);
    return found == adjustedCharacterDropRateTables.end() ? nullptr : &*found;
}

// Flattens all types into one list of copies, so a piece of gear is picked directly, without
// picking its type first. The type's share still counts, because the adjustment has already worked
// it into the weight of each piece.
std::vector<BaseGachaPack::GearTypeDropRate::GearDropRate> BaseGachaPack::GetGearDropRateTableByRarity(
    RarityType rarity) const {
    std::vector<GearTypeDropRate::GearDropRate> entries;
    for (const GearDropRateTable& table : adjustedGearTypeDropRateTables) {
        for (const GearTypeDropRate& gearType : table.dropRates) {
            for (const auto& gear : gearType.gearDropRates) {
                // The null check has to come first, as the rarity is read from the dereferenced
                // item.
                if (gear.itemSO && ItemSOHelper::GetRarityType(*gear.itemSO) == rarity) {
                    entries.push_back(gear);
                }
            }
        }
    }
    return entries;
}

std::vector<Ref<GachaItemSO>> BaseGachaPack::AvailableOf(const std::vector<Ref<GachaItemSO>>& items) const {
    std::vector<Ref<GachaItemSO>> available;
    for (const Ref<GachaItemSO>& item : items) {
        // For a pack of arena 3, items of arenas 1 to 3 stay and those of arena 4 go. Dropping
        // null items here is what lets IsAvailable dereference every item.
        if (item && item->FoundInArena() <= foundInArena) {
            available.push_back(item);
        }
    }
    return available;
}

// Reads the authored tables, so it gives the right answer before any adjustment, which
// CountItemCards relies on.
std::vector<Ref<GachaItemSO>> BaseGachaPack::GetAllAvailableCharacterSO() const {
    std::vector<Ref<GachaItemSO>> available;
    for (const CharacterDropRateTable& table : characterDropRateTables) {
        const auto items = AvailableOf(table.AllItemSO());
        available.insert(available.end(), items.begin(), items.end());
    }
    return available;
}

std::vector<Ref<GachaItemSO>> BaseGachaPack::GetAllAvailableGearSO() const {
    std::vector<Ref<GachaItemSO>> available;
    for (const GearDropRateTable& table : gearTypeDropRateTables) {
        for (const GearTypeDropRate& gearType : table.dropRates) {
            const auto items = AvailableOf(gearType.AllItemSO());
            available.insert(available.end(), items.begin(), items.end());
        }
    }
    return available;
}

// Expects a list without null items, such as AvailableOf returns. An empty list gives false, which
// sends CountItemCards to the other family or a rarity down.
bool BaseGachaPack::IsAvailable(const std::vector<Ref<GachaItemSO>>& available, RarityType rarity) const {
    return std::ranges::any_of(available, [rarity](const Ref<GachaItemSO>& item) {
        return ItemSOHelper::GetRarityType(*item) == rarity;
    });
}

void BaseGachaPack::AdjustCharacterDropRateTables() {
    // Starting again from the authored weights keeps the reduction from piling up: a maxed item
    // stays at 0.2 of its weight and does not fall to 0.04 on the second opening.
    adjustedCharacterDropRateTables.clear();
    for (const CharacterDropRateTable& table : characterDropRateTables) {
        adjustedCharacterDropRateTables.push_back(GetAdjustedCharacterDropRates(table));
    }
}

void BaseGachaPack::AdjustGearDropRateTables() {
    adjustedGearTypeDropRateTables.clear();
    for (const GearDropRateTable& table : gearTypeDropRateTables) {
        adjustedGearTypeDropRateTables.push_back(GetAdjustedGearTypeDropRates(table));
    }
}

BaseGachaPack::CharacterDropRateTable BaseGachaPack::GetAdjustedCharacterDropRates(
    const CharacterDropRateTable& source) const {
    CharacterDropRateTable table;
    table.rarity = source.rarity;
    for (const CharacterDropRate& entry : source.dropRates) {
        // Filtered before the shift, so that an item of a later arena neither gives nor takes
        // weight.
        if (entry.characterSO && entry.characterSO->FoundInArena() <= foundInArena) {
            table.dropRates.emplace_back(entry.characterSO, entry.probability);
        }
    }
    // A table with nothing but maxed characters keeps its weights, as nobody in it could take what
    // they lose.
    ShiftWeightFromMaxed(table.dropRates, m_DownRatio, true,
                         [](const CharacterDropRate& entry) { return entry.characterSO; });
    return table;
}

BaseGachaPack::GearTypeDropRate BaseGachaPack::GetAdjustedGearDropRates(const GearTypeDropRate& source,
                                                                        float& gearOddRate) const {
    GearTypeDropRate gearType;
    gearType.gearTypeManagerSO = source.gearTypeManagerSO;
    for (const auto& gear : source.gearDropRates) {
        if (gear.itemSO && gear.itemSO->FoundInArena() <= foundInArena) {
            gearType.gearDropRates.emplace_back(gear.itemSO, gear.probability);
        }
    }

    gearOddRate = 0;
    // all_of is true for an empty list, so the first test keeps a type without available gear from
    // counting as maxed and giving away weight.
    const bool isAllMaxed =
        !gearType.gearDropRates.empty() &&
        std::ranges::all_of(gearType.gearDropRates, [](const GearTypeDropRate::GearDropRate& gear) {
            return ItemSOHelper::IsMaxUpgradeLevel(*gear.itemSO);
        });
    // A type whose gear is all at its highest level gives the weight that it loses to the other types.
    if (isAllMaxed) {
        gearOddRate = source.Probability() * (1 - m_DownRatio);
    }
    // Weight lost by some of the gear stays within the type. If all of it is maxed, `false` lets
    // every piece shrink here, and the caller hands gearOddRate to the other types.
    ShiftWeightFromMaxed(gearType.gearDropRates, m_DownRatio, false,
                         [](const GearTypeDropRate::GearDropRate& gear) { return gear.itemSO; });
    return gearType;
}

// If type A weighs 0.4 and is all maxed while type B weighs 0.6, with all gear available and a
// ratio of 0.2, A drops to 0.08 and gives away 0.32. B is multiplied by 0.32 / 0.6 + 1, about
// 1.53, and reaches 0.92, so the sum stays 1.
BaseGachaPack::GearDropRateTable BaseGachaPack::GetAdjustedGearTypeDropRates(
    const GearDropRateTable& source) const {
    GearDropRateTable table;
    float lost = 0;
    // Indices and not pointers, because table.dropRates grows in the loop and may move its
    // elements.
    std::vector<size_t> receivers;
    for (const GearTypeDropRate& gearType : source.dropRates) {
        float gearOddRate = 0;
        table.dropRates.push_back(GetAdjustedGearDropRates(gearType, gearOddRate));
        if (gearOddRate > 0) {
            lost += gearOddRate;
        } else {
            // A type without available gear lands here too, but it weighs 0 and has no entries to
            // scale.
            receivers.push_back(table.dropRates.size() - 1);
        }
    }

    float total = 0;
    for (const size_t receiver : receivers) {
        total += table.dropRates[receiver].Probability();
    }
    // Avoids a division by zero when no receiver weighs anything. If every type is maxed, all have
    // shrunk by the same ratio and their odds against each other are unchanged.
    if (total <= 0) {
        return table;
    }
    for (const size_t receiver : receivers) {
        for (auto& gear : table.dropRates[receiver].gearDropRates) {
            // One factor for all receivers keeps their proportions, and with nothing lost it is 1.
            gear.probability *= lost / total + 1;
        }
    }
    return table;
}

}  // namespace GachaSystem::Core
