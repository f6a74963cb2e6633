#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventCode.h"
#include "engine/object/Payload.h"
#include "meta/items/ItemListSO.h"
#include "meta/items/PPrefItemSOVariable.h"
#include "shell/ads/AdsType.h"
#include "shell/economy/ResourceLocation.h"

class UnlockableItemModule;

template <class T = void>
class ItemManagerSO;

/// One family of items (avatars, frames, the gacha items of a kind) with the item in use, and the ways to
/// use, select and unlock them. Everything it does is told on the bus twice: under ItemManagementEventCode,
/// then under the asset's own code, with the same values.
template <>
class ItemManagerSO<> : public ItemListSO {
public:
    static void Describe(Engine::Type<ItemManagerSO>& type);

    virtual Quenloft::Events::EventCode ItemUsedEventCode() const { return m_ItemUsedEventCode; }
    virtual Quenloft::Events::EventCode ItemSelectedEventCode() const { return m_ItemSelectedEventCode; }
    virtual Quenloft::Events::EventCode ItemUnlockedEventCode() const { return m_ItemUnlockedEventCode; }
    /// The family's name in the player's language.
    virtual std::string DisplayName() const;
    virtual std::string AnalyticsName() const { return m_AnalyticsName; }
    virtual VantorGames::Monetization::AdsLocation AdsLocation() const { return m_AdsLocation; }
    virtual ::ResourceLocation ResourceLocation() const { return m_ResourceLocation; }
    virtual Engine::Ref<PPrefItemSOVariable> CurrentItemInUseVariable() const { return m_CurrentItemInUse; }
    virtual std::shared_ptr<ItemSO> CurrentItemInUse() const;
    virtual int ItemCount() const { return Count(); }
    virtual std::shared_ptr<std::vector<std::shared_ptr<ItemSO>>> Items() const { return GetValue(); }

    /// The manager as a U; none when it is no U.
    template <std::derived_from<ItemManagerSO<>> U>
    Engine::Ref<U> Cast() const {
        return Engine::Ref<ItemManagerSO<>>(this).As<U>();
    }

    /// Every item as a T, in order; an item that is no T gives none.
    template <std::derived_from<ItemSO> T>
    std::vector<std::shared_ptr<T>> GetItems() const {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& item : *Items()) {
            typed.push_back(std::dynamic_pointer_cast<T>(item));
        }
        return typed;
    }

    template <std::derived_from<ItemSO> T>
    std::shared_ptr<T> GetCurrentItemInUsed() const {
        return std::dynamic_pointer_cast<T>(CurrentItemInUse());
    }

    /// Priced, and the price is within the balance.
    virtual bool IsAffordable(const ItemSO& item) const;
    /// Puts an unlocked item in use; a locked one changes nothing.
    virtual void Use(const std::shared_ptr<ItemSO>& item);
    /// Only tells; the manager keeps no selection.
    virtual void Select(const std::shared_ptr<ItemSO>& currentSelectedItem,
                        const std::shared_ptr<ItemSO>& previousSelectedItem);
    /// Unlocks a locked item whose requirements are met, pays nothing, and puts the new badge on it.
    virtual bool TryUnlock(const ItemSO& item, bool isNotify);
    /// Unlocks an affordable item whose requirements are met, then spends its price alone.
    virtual bool TryUnlockByCurrency(const ItemSO& item);
    /// Counts one more ad watched for the item, and unlocks it on the last one.
    virtual bool TryUnlockByRewardedAd(const ItemSO& item);
    /// Any of the items, drawn evenly. The list must not be empty.
    virtual std::shared_ptr<ItemSO> GetRandomItem() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void NotifyEventItemUsed(const Engine::Payload& eventData);
    virtual void NotifyEventItemSelected(const Engine::Payload& eventData);
    virtual void NotifyEventItemUnlocked(const Engine::Payload& eventData);
    virtual void OnItemUnlocked(UnlockableItemModule& module);

private:
    Quenloft::Events::EventCode m_ItemUsedEventCode;
    Quenloft::Events::EventCode m_ItemSelectedEventCode;
    Quenloft::Events::EventCode m_ItemUnlockedEventCode;
    std::string m_DisplayNameTerm;
    std::string m_AnalyticsName;
    VantorGames::Monetization::AdsLocation m_AdsLocation = VantorGames::Monetization::AdsLocation::None;
    ::ResourceLocation m_ResourceLocation = ::ResourceLocation::None;
    Engine::Ref<PPrefItemSOVariable> m_CurrentItemInUse;
};

/// A family of items that are all T.
template <class T>
class ItemManagerSO : public ItemManagerSO<> {
public:
    /// None when the item in use is no T.
    virtual std::shared_ptr<T> CurrentGenericItemInUse() const { return GetCurrentItemInUsed<T>(); }
    virtual std::vector<std::shared_ptr<T>> GenericItems() const { return GetItems<T>(); }
};
