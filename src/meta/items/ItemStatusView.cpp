/*
 * Draws one item's collection state into a set of texts, images and marks, reading it through
 * ItemSOHelper. SetItem moves the listeners from the old item to the new one and then redraws;
 * OnStart feeds it from the item cell when there is one. Later changes to cards, level, badge or
 * lock, and any item being used, all lead to Refresh, which redraws everything instead of patching
 * one part. OnDestroy takes the listeners off again, since they point at this component.
 */
#include "meta/items/ItemStatusView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocHelper.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "meta/gacha/Requirement_GachaCard.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/NewItemModule.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

// Goes on searching behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty, as an empty one would match at every position.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

void ShowOnly(const Ref<SceneObject>& object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

}  // namespace

void ItemStatusView::Describe(Type<ItemStatusView>& type) {
    type.Field("itemCell", &ItemStatusView::itemCell);
    type.Field("nameText", &ItemStatusView::nameText);
    type.Field("thumbnailImage", &ItemStatusView::thumbnailImage);
    type.Field("rarityText", &ItemStatusView::rarityText);
    type.Field("rarityGraphic", &ItemStatusView::rarityGraphic);
    type.Field("rarityColors", &ItemStatusView::rarityColors);
    type.Field("levelText", &ItemStatusView::levelText);
    type.Field("cardsText", &ItemStatusView::cardsText);
    type.Field("cardsFill", &ItemStatusView::cardsFill);
    type.Field("upgradableMark", &ItemStatusView::upgradableMark);
    type.Field("newBadge", &ItemStatusView::newBadge);
    type.Field("inUseMark", &ItemStatusView::inUseMark);
    type.Field("ownedObjects", &ItemStatusView::ownedObjects);
    type.Field("lockedObjects", &ItemStatusView::lockedObjects);
    type.Field("unlockText", &ItemStatusView::unlockText);
    type.Operation("Refresh", &ItemStatusView::Refresh);
}

// The manager is taken over and the view redrawn even when the item is the same, so a call can
// change the manager alone.
void ItemStatusView::SetItem(std::shared_ptr<ItemSO> value, Ref<ItemManagerSO<>> manager) {
    // Following the same item again would add its listeners a second time. Otherwise the order
    // matters: Follow works on the current item, so the old one has to be released before it is
    // replaced.
    if (value != item) {
        Follow(false);
        item = std::move(value);
        Follow(true);
    }
    itemManagerSO = manager;
    // The use event is global and not tied to an item, so it is subscribed to once and kept across
    // item changes.
    if (!isFollowingUse) {
        // Any use may move the in-use mark off this item or onto it.
        GameEventHandler::AddActionEvent(ItemManagementEventCode::OnItemUsed,
                                         GameEventHandler::Listener(this, &ItemStatusView::Refresh));
        isFollowingUse = true;
    }
    Refresh();
}

void ItemStatusView::Refresh() {
    // Without an item the parts keep what they last showed.
    if (!item) {
        return;
    }
    const bool isOwned = ItemSOHelper::IsUnlocked(*item);
    nameText.SetText(ItemSOHelper::GetDisplayName(*item));
    if (thumbnailImage) {
        thumbnailImage = ItemSOHelper::CreateIconImage(*item, thumbnailImage);
    }
    const RarityType rarity = ItemSOHelper::GetRarityType(*item);
    rarityText.SetText(NameOf(rarity));
    Color color;
    // A rarity with no entry in the colour table leaves the graphic's colour unchanged.
    if (rarityGraphic && rarityColors.TryGetValue(rarity, color)) {
        rarityGraphic->SetColor(color);
    }
    levelText.FillPlaceholder(std::to_string(ItemSOHelper::GetCurrentUpgradeLevel(*item)));
    ShowProgress();

    ShowOnly(newBadge, ItemSOHelper::IsNew(*item));
    // Compares pointers, so the very same item object has to be in use, not one that merely looks
    // alike.
    ShowOnly(inUseMark, isOwned && itemManagerSO && itemManagerSO->CurrentItemInUse() == item);
    for (const Ref<SceneObject>& object : ownedObjects) {
        ShowOnly(object, isOwned);
    }
    for (const Ref<SceneObject>& object : lockedObjects) {
        ShowOnly(object, !isOwned);
    }
    if (!isOwned) {
        unlockText.FillPlaceholder(UnlockDescription());
    }
}

void ItemStatusView::OnStart() {
    if (itemCell && itemCell->Item()) {
        SetItem(itemCell->Item().Share(), itemCell->GetItemManagerSO());
    }
}

void ItemStatusView::OnDestroy() {
    Follow(false);
    if (isFollowingUse) {
        GameEventHandler::RemoveActionEvent(ItemManagementEventCode::OnItemUsed,
                                            GameEventHandler::Listener(this, &ItemStatusView::Refresh));
    }
}

// Adds or removes through one path, so that both directions cover the same events with the same
// listeners. An event added here is thereby also released. Modules that the item lacks are
// skipped.
void ItemStatusView::Follow(bool isFollowing) {
    if (!item) {
        return;
    }
    const auto watch = [isFollowing](auto& list, const auto& listener) {
        if (isFollowing) {
            list.Add(listener);
        } else {
            list.Remove(listener);
        }
    };
    if (const auto cards = item->GetModule<CardItemModule>()) {
        watch(cards->onNumOfCardsChanged, Listener<CardItemModule&>(this, &ItemStatusView::OnCardsChanged));
    }
    if (const auto levels = item->GetModule<UpgradableItemModule>()) {
        watch(levels->onUpgradeLevelChanged,
              Listener<UpgradableItemModule&>(this, &ItemStatusView::OnLevelChanged));
    }
    if (const auto badge = item->GetModule<NewItemModule>()) {
        watch(badge->onNewStateChanged, Listener<NewItemModule&>(this, &ItemStatusView::OnNewStateChanged));
    }
    if (const auto lock = item->GetModule<UnlockableItemModule>()) {
        watch(lock->onItemUnlocked, Listener<UnlockableItemModule&>(this, &ItemStatusView::OnUnlocked));
    }
}

void ItemStatusView::ShowProgress() {
    const int held = ItemSOHelper::GetNumOfCards(*item);
    std::shared_ptr<Requirement_GachaCard> next;
    // The level test comes first, so at the highest level no requirement is fetched and next stays
    // null. An item whose next level asks for no cards is shown as being at its maximum as well.
    const bool isMax =
        ItemSOHelper::IsMaxUpgradeLevel(*item) || !ItemSOHelper::TryGetCurrentUpgradeRequirement(*item, next);
    if (isMax) {
        cardsText.FillPlaceholder(LocHelper::TranslateTerm("Collection_Max"));
    } else {
        cardsText.FillPlaceholder(fmt::format("{}/{}", std::max(held, 0), next->RequiredNumOfCards()));
    }
    if (cardsFill) {
        const int needed = next ? next->RequiredNumOfCards() : 0;
        // Holding 3 of 4 cards fills 0.75, and 6 of 4 stops at 1 while the text still reads 6/4.
        // The test for needed prevents a division by zero when the requirement is 0 cards.
        cardsFill->SetFillAmount(
            isMax || needed <= 0 ? 1.0f : std::clamp(static_cast<float>(held) / needed, 0.0f, 1.0f));
    }
    // Cards can be collected for a locked item too, so enough cards alone do not show the mark.
    ShowOnly(upgradableMark, ItemSOHelper::IsUnlocked(*item) && ItemSOHelper::IsEnoughCardToUpgrade(*item));
}

// Checks in a fixed order: an item with both a price and an ad requirement shows only its price,
// and one with neither is described as found in packs.
std::string ItemStatusView::UnlockDescription() const {
    if (ItemSOHelper::IsPricedItem(*item)) {
        const auto currency =
            CurrencyManager::Instance()->GetCurrencySO(ItemSOHelper::GetCurrencyType(*item));
        return ExtensionMethods::ToRoundedText(ItemSOHelper::GetPrice(*item)) + currency->TMPSprite();
    }
    if (ItemSOHelper::IsRVItem(*item)) {
        const std::string text = LocHelper::TranslateTerm("Collection_AdsWatched");
        return ReplaceAll(
            ReplaceAll(text, "{WATCHED}", std::to_string(ItemSOHelper::GetRVWatchedCount(*item))), "{NEEDED}",
            std::to_string(ItemSOHelper::GetRequiredRVCount(*item)));
    }
    return LocHelper::TranslateTerm("Collection_InPacks");
}

// Each event passes its own module type, which is why there are four handlers. None uses the
// argument, because one change can touch several parts: a new card count affects the text, the
// fill and the upgrade mark.
void ItemStatusView::OnCardsChanged(CardItemModule&) {
    Refresh();
}

void ItemStatusView::OnLevelChanged(UpgradableItemModule&) {
    Refresh();
}

void ItemStatusView::OnNewStateChanged(NewItemModule&) {
    Refresh();
}

void ItemStatusView::OnUnlocked(UnlockableItemModule&) {
    Refresh();
}
