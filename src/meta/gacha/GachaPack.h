#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "meta/gacha/GachaCard.h"
#include "meta/items/ItemSO.h"
#include "meta/items/RarityType.h"

class AbstractPack;
class IResourceLocationProvider;

namespace GachaSystem::Core {

class GachaCardTemplates;

/// An item that yields a list of cards when it is opened, and that takes a while to unlock in the pack dock.
class GachaPack : public ItemSO {
public:
    /// How many cards of one rarity the pack promises.
    struct GuaranteedCardsCount : Engine::Record {
        static void Describe(Engine::Type<GuaranteedCardsCount>& type);

        GuaranteedCardsCount() = default;
        GuaranteedCardsCount(RarityType rarity, int count) : rarity(rarity), count(count) {}

        RarityType rarity = RarityType::Common;
        int count = 0;
    };

    static void Describe(Engine::Type<GachaPack>& type);

    GachaPack();

    virtual int TotalCardsCount() const { return totalCardsCount; }
    virtual void SetTotalCardsCount(int value) { totalCardsCount = value; }
    /// Seconds in the pack dock.
    virtual int UnlockedDuration() const { return unlockedDuration; }
    virtual void SetUnlockedDuration(int value) { unlockedDuration = value; }
    /// Where the currency cards drawn from the pack book what they grant; none until a reward sets it.
    virtual std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider() const;
    virtual void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value);

    /// The count of the first entry of that rarity; 0 without one.
    virtual int GetGuaranteedCardsCount(RarityType rarity) const;
    /// Changes the first entry of that rarity; adds none.
    virtual void SetGuaranteedCardsCount(RarityType rarity, int count);

    /// Fresh cards on every call. The base yields none.
    virtual std::vector<std::shared_ptr<GachaCard>> GenerateCards();
    /// The name module's text, or "empty".
    virtual std::string GetDisplayName() const;

    Engine::Ref<AbstractPack> PackPrefab() const { return packPrefab; }
    Engine::Ref<GachaCardTemplates> CardTemplates() const { return cardTemplates; }

private:
    Engine::Ref<GachaCardTemplates> cardTemplates;
    Engine::Ref<AbstractPack> packPrefab;  ///< The 3D model that the pack opening shows.
    int totalCardsCount = 0;
    int unlockedDuration = 0;
    std::vector<GuaranteedCardsCount> guaranteedCardsCountList;
    std::shared_ptr<IResourceLocationProvider> resourceLocationProvider;
};

}  // namespace GachaSystem::Core
