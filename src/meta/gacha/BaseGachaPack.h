#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers/IRandomizable.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/PvPBoosterType.h"
#include "meta/items/RarityType.h"
#include "shell/economy/CurrencyType.h"

class GachaItemSO;

namespace GachaSystem::Core {

/// The random pack. Opening it draws a coin card, a gem card, some booster cards and then item cards by
/// rarity: the guaranteed rarities first, a rarity that one item family lacks from the other family, else a
/// rarity lower; items of a later arena than the pack's never; items at their highest level with a fifth of
/// their weight, the rest going to the others; and the cards of one rarity in one or two clumps.
class BaseGachaPack : public GachaPack {
public:
    enum class ItemType { Gear, Character };

    struct BoosterCardRngInfo : IRandomizable {
        static void Describe(Engine::Type<BoosterCardRngInfo>& type);

        BoosterCardRngInfo() = default;
        BoosterCardRngInfo(PvPBoosterType boosterType, float probability)
            : boosterType(boosterType), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }

        PvPBoosterType boosterType = PvPBoosterType::Attack;
        float probability = 0;
    };

    /// A range of amounts, both ends included.
    struct CurrencyRngInfo : IRandomizable {
        static void Describe(Engine::Type<CurrencyRngInfo>& type);

        CurrencyRngInfo() = default;
        CurrencyRngInfo(float min, float max, float probability)
            : min(min), max(max), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }
        /// A new draw on every call, cut toward zero.
        int Amount() const { return GetRandomAmount(); }
        int GetRandomAmount() const;

        float min = 0;
        float max = 0;
        float probability = 0;
    };

    struct ItemCardRngInfo : IRandomizable {
        static void Describe(Engine::Type<ItemCardRngInfo>& type);

        ItemCardRngInfo() = default;
        ItemCardRngInfo(RarityType rarity, float probability) : rarity(rarity), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }

        RarityType rarity = RarityType::Common;
        float probability = 0;
    };

    /// One item family in the pick of a card's family, made anew for every pack.
    struct ItemTypeRandom : IRandomizable {
        ItemTypeRandom(ItemType itemType, const std::vector<ItemCardRngInfo>& itemCardRngInfos,
                       float probability)
            : itemType(itemType), itemCardRngInfos(&itemCardRngInfos), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }

        ItemType itemType;
        const std::vector<ItemCardRngInfo>* itemCardRngInfos;  ///< The pack's own list.
        float probability;
    };

    /// How many item cards of a family each rarity gets. Only Common, Epic and Legendary are counted.
    struct ItemCardCount {
        void AddOne(RarityType rarity);
        int CountOf(RarityType rarity) const;

        int commonCount = 0;
        int epicCount = 0;
        int legendaryCount = 0;
    };

    /// A piece of gear as the import names it, with the manager of its gear type.
    struct GearInfo {
        Engine::Ref<ItemManagerSO<>> gearManagerSO;
        Engine::Ref<GachaItemSO> gearSO;
    };

    struct ItemDropRate {
        virtual ~ItemDropRate() = default;
    };

    struct CharacterDropRate : ItemDropRate, IRandomizable {
        static void Describe(Engine::Type<CharacterDropRate>& type);

        CharacterDropRate() = default;
        CharacterDropRate(Engine::Ref<GachaItemSO> characterSO, float probability)
            : characterSO(characterSO), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }
        std::string ToString() const;

        Engine::Ref<GachaItemSO> characterSO;
        float probability = 0;
    };

    /// The gear of one gear type. The type weighs what its gear weighs together.
    struct GearTypeDropRate : ItemDropRate, IRandomizable {
        struct GearDropRate : IRandomizable {
            static void Describe(Engine::Type<GearDropRate>& type);

            GearDropRate() = default;
            GearDropRate(Engine::Ref<GachaItemSO> itemSO, float probability)
                : itemSO(itemSO), probability(probability) {}

            float Probability() const override { return probability; }
            void SetProbability(float value) override { probability = value; }

            Engine::Ref<GachaItemSO> itemSO;
            float probability = 0;
        };

        static void Describe(Engine::Type<GearTypeDropRate>& type);

        float Probability() const override;
        /// The weight is its gear's; throws.
        void SetProbability(float value) override;
        /// The gear's items, in order; kept once it is not empty.
        const std::vector<Engine::Ref<GachaItemSO>>& AllItemSO() const;
        std::string ToString() const;

        Engine::Ref<ItemManagerSO<>> gearTypeManagerSO;
        std::vector<GearDropRate> gearDropRates;

    private:
        mutable std::vector<Engine::Ref<GachaItemSO>> allItemSO;
    };

    template <std::derived_from<ItemDropRate> T>
    struct DropRateTable {
        static void Describe(Engine::Type<DropRateTable>& type) {
            type.Field("dropRates", &DropRateTable::dropRates);
        }

        std::vector<T> dropRates;
    };

    /// The characters of one rarity.
    struct CharacterDropRateTable : DropRateTable<CharacterDropRate> {
        static void Describe(Engine::Type<CharacterDropRateTable>& type);

        /// The characters' items, in order; kept once it is not empty.
        const std::vector<Engine::Ref<GachaItemSO>>& AllItemSO() const;

        RarityType rarity = RarityType::Common;

    private:
        mutable std::vector<Engine::Ref<GachaItemSO>> allItemSO;
    };

    /// The gear types, each with its gear.
    struct GearDropRateTable : DropRateTable<GearTypeDropRate> {
        static void Describe(Engine::Type<GearDropRateTable>& type);

        /// The gear types' managers, in order; kept once it is not empty.
        const std::vector<Engine::Ref<ItemManagerSO<>>>& AllItemSO() const;

    private:
        mutable std::vector<Engine::Ref<ItemManagerSO<>>> allItemSO;
    };

    using Cards = std::vector<std::shared_ptr<GachaCard>>;

    static void Describe(Engine::Type<BaseGachaPack>& type);

    /// Fresh cards on every call: coins, gems, boosters, gear, then characters, each family's cards from
    /// Common up to Legendary.
    Cards GenerateCards() override;

    /// Cards of one family alone, for the printouts.
    virtual Cards GenerateCharacterCards(int cardCount);
    virtual Cards GenerateGearCards(int cardCount);
    /// `cardCount` cards of one rarity in clumps; none when the rarity has no table or its pick fails.
    virtual Cards GenerateCharacterCardByRarity(RarityType rarity, int cardCount);
    virtual Cards GenerateGearCardByRarity(RarityType rarity, int cardCount);

    /// Remake the working tables from the authored ones, for the pack's arena and the items' levels now.
    virtual void AdjustCharacterDropRateTables();
    virtual void AdjustGearDropRateTables();
    /// The first working table of the rarity; none without one.
    virtual const CharacterDropRateTable* GetCharacterDropRateTableByRarity(RarityType rarity) const;
    /// Every gear entry of the working tables whose item has the rarity, in order.
    virtual std::vector<GearTypeDropRate::GearDropRate> GetGearDropRateTableByRarity(RarityType rarity) const;
    virtual CharacterDropRateTable GetAdjustedCharacterDropRates(const CharacterDropRateTable& source) const;
    virtual GearDropRateTable GetAdjustedGearTypeDropRates(const GearDropRateTable& source) const;
    /// `gearOddRate` is the weight that the type gives away when all its gear is at the highest level.
    virtual GearTypeDropRate GetAdjustedGearDropRates(const GearTypeDropRate& source,
                                                      float& gearOddRate) const;
    /// The items of the authored tables that the pack's arena may drop, in order, repeats kept.
    virtual std::vector<Engine::Ref<GachaItemSO>> GetAllAvailableCharacterSO() const;
    virtual std::vector<Engine::Ref<GachaItemSO>> GetAllAvailableGearSO() const;

    // What the import tool fills the pack with.
    virtual void SetFoundInArena(int index) { foundInArena = index; }
    virtual void SetTotalCards(int amount) { SetTotalCardsCount(amount); }
    virtual void SetNoBoosterProb(float probability) { noBoosterProb = probability; }
    virtual void SetMinBoosterCardCount(int count) { minBoosterCardsCount = count; }
    virtual void SetMaxBoosterCardCount(int count) { maxBoosterCardsCount = count; }
    virtual void SetGearDropRate(float probability) { gearCardProbability = probability; }
    virtual void SetCharacterDropRate(float probability) { characterCardProbability = probability; }
    virtual void SetMoneyRange(float min, float max);
    virtual void SetGemRange(float min, float max);
    /// Replaces the coin list (Standard) or the gem list (Premium) with the one range; other currencies are
    /// ignored.
    virtual void SetCurrencyAmount(CurrencyType type, const CurrencyRngInfo& info);
    virtual void SetBoosterProbs(const std::vector<std::pair<PvPBoosterType, float>>& weights);
    virtual void SetGuaranteeAmount(int epic, int legendary);
    virtual void SetGearRarityDropRate(float common, float epic, float legendary);
    virtual void SetCharacterRarityDropRate(float common, float epic, float legendary);
    virtual void SetItemRarityDropRate(ItemType type, const std::vector<ItemCardRngInfo>& weights);
    /// Percentages by character, in order; one table a rarity, in the order the rarities first appear.
    virtual void SetCharacterDropRateTable(
        const std::vector<std::pair<Engine::Ref<GachaItemSO>, float>>* percents);
    /// Percentages by gear; one table, with a gear type for each manager in the order first named.
    virtual void SetGearDropRateTable(const std::vector<std::pair<GearInfo, float>>* percents);

    // Drop shares for tuning, logged.
    virtual void PrintGeneratedCards();
    virtual void PrintGeneratedCharacterCards();
    virtual void PrintGeneratedGearCards();
    virtual void PrintAdjustedGearDropRateTable();
    virtual void PrintAdjustedCharacterDropRateTable();

    int FoundInArena() const { return foundInArena; }
    float DownRatio() const { return m_DownRatio; }
    float NoBoosterProb() const { return noBoosterProb; }
    int MinBoosterCardsCount() const { return minBoosterCardsCount; }
    int MaxBoosterCardsCount() const { return maxBoosterCardsCount; }
    const std::vector<BoosterCardRngInfo>& BoosterCardRngInfos() const { return boosterCardRngInfos; }
    const std::vector<CurrencyRngInfo>& MoneyCardRngInfos() const { return moneyCardRngInfos; }
    const std::vector<CurrencyRngInfo>& GemCardRngInfos() const { return gemCardRngInfos; }
    float GearCardProbability() const { return gearCardProbability; }
    float CharacterCardProbability() const { return characterCardProbability; }
    const std::vector<ItemCardRngInfo>& GearCardRngInfos() const { return gearCardRngInfos; }
    const std::vector<ItemCardRngInfo>& CharacterCardRngInfos() const { return characterCardRngInfos; }
    const std::vector<GearDropRateTable>& GearTypeDropRateTables() const { return gearTypeDropRateTables; }
    const std::vector<CharacterDropRateTable>& CharacterDropRateTables() const {
        return characterDropRateTables;
    }
    const std::vector<GearDropRateTable>& AdjustedGearTypeDropRateTables() const {
        return adjustedGearTypeDropRateTables;
    }
    const std::vector<CharacterDropRateTable>& AdjustedCharacterDropRateTables() const {
        return adjustedCharacterDropRateTables;
    }

private:
    void AddCurrencyCard(const std::vector<CurrencyRngInfo>& infos, CurrencyType type, int& remaining,
                         Cards& cards);
    void AddBoosterCards(int& remaining, Cards& cards);
    void CountItemCards(int itemCards, ItemCardCount& gear, ItemCardCount& characters) const;
    void AddItemCards(ItemType type, const ItemCardCount& counts, Cards& cards);
    /// One clump's card of the item, repeated `size` times.
    void AddClumps(int cardCount, const std::function<Engine::Ref<GachaItemSO>()>& pickItem, Cards& cards);
    std::vector<Engine::Ref<GachaItemSO>> AvailableOf(
        const std::vector<Engine::Ref<GachaItemSO>>& items) const;
    bool IsAvailable(const std::vector<Engine::Ref<GachaItemSO>>& available, RarityType rarity) const;
    void PrintShares(const Cards& cards, bool isRarityCardsOnly) const;

    int foundInArena = 1;
    float m_DownRatio = 0.2f;  ///< The share of its weight that an item at its highest level keeps.
    float noBoosterProb = 0;
    int minBoosterCardsCount = 0;
    int maxBoosterCardsCount = 0;
    std::vector<BoosterCardRngInfo> boosterCardRngInfos;
    std::vector<CurrencyRngInfo> moneyCardRngInfos;
    std::vector<CurrencyRngInfo> gemCardRngInfos;
    float gearCardProbability = 0;
    std::vector<ItemCardRngInfo> gearCardRngInfos;
    std::vector<GearDropRateTable> gearTypeDropRateTables;
    float characterCardProbability = 0;
    std::vector<ItemCardRngInfo> characterCardRngInfos;
    std::vector<CharacterDropRateTable> characterDropRateTables;
    std::vector<GearDropRateTable> adjustedGearTypeDropRateTables;
    std::vector<CharacterDropRateTable> adjustedCharacterDropRateTables;
};

}  // namespace GachaSystem::Core
