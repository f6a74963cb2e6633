/*
 * Keeps which item of a family is in use and turns use, selection and unlocking into bus events.
 * Use stores the item and tells it, while Select merely tells. The unlock methods send nothing on
 * the bus themselves: OnEnable subscribes to the unlock module of each item that has one, and
 * OnItemUnlocked passes the module's event on, so it is heard on the bus through an enabled
 * manager. The currency and ad paths put their own conditions before the unlock.
 */
#include "meta/items/ItemManagerSO.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocHelper.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/Requirement_Currency.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void ItemManagerSO<>::Describe(Type<ItemManagerSO>& type) {
    type.Base<ItemListSO>();
    type.Field("itemUsedEventCode", &ItemManagerSO::m_ItemUsedEventCode);
    type.Field("itemSelectedEventCode", &ItemManagerSO::m_ItemSelectedEventCode);
    type.Field("itemUnlockedEventCode", &ItemManagerSO::m_ItemUnlockedEventCode);
    type.Field("displayNameTerm", &ItemManagerSO::m_DisplayNameTerm);
    type.Field("analyticsName", &ItemManagerSO::m_AnalyticsName);
    type.Field("adsLocation", &ItemManagerSO::m_AdsLocation);
    type.Field("resourceLocation", &ItemManagerSO::m_ResourceLocation);
    type.Field("currentItemInUse", &ItemManagerSO::m_CurrentItemInUse);
}

std::string ItemManagerSO<>::DisplayName() const {
    return LocHelper::TranslateTerm(m_DisplayNameTerm);
}

std::shared_ptr<ItemSO> ItemManagerSO<>::CurrentItemInUse() const {
    return m_CurrentItemInUse->GetValue();
}

void ItemManagerSO<>::OnEnable() {
    // Items listed later are not followed: the list is walked once, here.
    for (const auto& item : *Items()) {
        // An empty entry and an item without an unlock module are both passed over.
        if (const auto unlockable = item ? item->GetModule<UnlockableItemModule>() : nullptr) {
            unlockable->onItemUnlocked.Add({this, &ItemManagerSO::OnItemUnlocked});
        }
    }
}

void ItemManagerSO<>::OnDisable() {
    for (const auto& item : *Items()) {
        if (const auto unlockable = item ? item->GetModule<UnlockableItemModule>() : nullptr) {
            unlockable->onItemUnlocked.Remove({this, &ItemManagerSO::OnItemUnlocked});
        }
    }
}

bool ItemManagerSO<>::IsAffordable(const ItemSO& item) const {
    // An item without a price counts as not affordable, which also bars it from
    // TryUnlockByCurrency.
    if (!ItemSOHelper::IsPricedItem(item)) {
        return false;
    }
    return CurrencyManager::Instance()->IsAffordable(ItemSOHelper::GetCurrencyType(item),
                                                     ItemSOHelper::GetPrice(item));
}

void ItemManagerSO<>::Use(const std::shared_ptr<ItemSO>& item) {
    if (!item || !ItemSOHelper::IsUnlocked(*item)) {
        return;
    }
    // Stored before the event, so that a listener that asks for CurrentItemInUse gets the new
    // item.
    m_CurrentItemInUse->SetValue(item);
    NotifyEventItemUsed({this, item});
}

void ItemManagerSO<>::Select(const std::shared_ptr<ItemSO>& currentSelectedItem,
                             const std::shared_ptr<ItemSO>& previousSelectedItem) {
    NotifyEventItemSelected({this, currentSelectedItem, previousSelectedItem});
}

bool ItemManagerSO<>::TryUnlock(const ItemSO& item, bool isNotify) {
    // False here means that this call unlocked nothing, not that the item is locked.
    if (ItemSOHelper::IsUnlocked(item)) {
        return false;
    }
    return ItemSOHelper::TryUnlockItem(item, isNotify, true);
}

bool ItemManagerSO<>::TryUnlockByCurrency(const ItemSO& item) {
    // Affordability is tested first, so an item beyond the balance does not reach the unlock, and
    // a refused unlock returns before any payment.
    if (!IsAffordable(item) || !ItemSOHelper::TryUnlockItem(item, true, true)) {
        return false;
    }

    // The unlock has been told already; the price alone is paid, after it.
    std::shared_ptr<Requirement_Currency> price;
    if (ItemSOHelper::TryGetUnlockRequirement(item, price)) {
        // ExecuteRequirement takes no arguments, so the location and the item's analytics name
        // have to be on the requirement before it runs.
        price->SetResourceLocationProvider(std::make_shared<ResourceLocationProvider>(
            m_ResourceLocation, ItemSOHelper::GetAnalyticsName(item)));
        price->ExecuteRequirement();
    }
    return true;
}

bool ItemManagerSO<>::TryUnlockByRewardedAd(const ItemSO& item) {
    if (!ItemSOHelper::IsRVItem(item)) {
        return false;
    }
    // Counted before the comparison: with 3 ads required and none watched, the first two calls
    // return false and the third goes on to TryUnlock.
    ItemSOHelper::UpdateRVWatched(item, 1);
    if (ItemSOHelper::GetRVWatchedCount(item) != ItemSOHelper::GetRequiredRVCount(item)) {
        return false;
    }
    return TryUnlock(item, true);
}

std::shared_ptr<ItemSO> ItemManagerSO<>::GetRandomItem() const {
    // On an empty list at() throws std::out_of_range, whatever index is drawn.
    return (*Items()).at(static_cast<size_t>(Random::Range(0, ItemCount())));
}

void ItemManagerSO<>::NotifyEventItemUsed(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemUsed, eventData);
    // The code comes from the field, not from the virtual ItemUsedEventCode, so overriding that
    // getter does not change what is sent; the two methods below work alike.
    GameEventHandler::Invoke(m_ItemUsedEventCode, eventData);
}

void ItemManagerSO<>::NotifyEventItemSelected(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemSelected, eventData);
    GameEventHandler::Invoke(m_ItemSelectedEventCode, eventData);
}

void ItemManagerSO<>::NotifyEventItemUnlocked(const Payload& eventData) {
    GameEventHandler::Invoke(ItemManagementEventCode::OnItemUnlocked, eventData);
    GameEventHandler::Invoke(m_ItemUnlockedEventCode, eventData);
}

void ItemManagerSO<>::OnItemUnlocked(UnlockableItemModule& module) {
    NotifyEventItemUnlocked({this, module.GetItemSO()});
}
