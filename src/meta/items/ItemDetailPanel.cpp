/*
 * Keeps a detail panel in step with the item chosen in a list view. Selections, balance changes,
 * rewarded ads and the panel's own successful actions lead to Refresh, which redraws from the
 * item's current state and tracks no differences. OnWake subscribes to selections and ads, OnStart
 * follows the balances and picks up an earlier selection, and OnDestroy undoes the subscriptions.
 * The actions check the item again when they run and do not rely on what the buttons last showed.
 */
#include "meta/items/ItemDetailPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "core/gui/GrayscaleUI.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace {

// Skips an empty reference, so the caller need not test whether a part was authored.
void ShowOnly(const Ref<SceneObject>& object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

template <class T>
void ShowOnly(const Ref<T>& component, bool isShown) {
    // The whole object is switched, so what lies under it shows and hides with it.
    if (component) {
        component->GetObject()->SetActive(isShown);
    }
}

/// A button that cannot act yet takes no press, and is greyed by the GrayscaleUI beside it, if any.
void SetUsable(const Ref<Button>& button, bool isUsable) {
    if (!button) {
        return;
    }
    button->SetInteractable(isUsable);
    if (const Ref<GrayscaleUI> grey = button->GetComponent<GrayscaleUI>()) {
        grey->SetGrayscale(!isUsable);
    }
}

}  // namespace

void ItemDetailPanel::Describe(Type<ItemDetailPanel>& type) {
    type.Field("itemListView", &ItemDetailPanel::itemListView);
    type.Field("statusView", &ItemDetailPanel::statusView);
    type.Field("upgradeButton", &ItemDetailPanel::upgradeButton);
    type.Field("maxLevelMark", &ItemDetailPanel::maxLevelMark);
    type.Field("unlockButton", &ItemDetailPanel::unlockButton);
    type.Field("priceIcon", &ItemDetailPanel::priceIcon);
    type.Field("priceText", &ItemDetailPanel::priceText);
    type.Field("missingText", &ItemDetailPanel::missingText);
    type.Field("adsButton", &ItemDetailPanel::adsButton);
    type.Field("adsText", &ItemDetailPanel::adsText);
    type.Field("packsHint", &ItemDetailPanel::packsHint);
    type.Field("useButton", &ItemDetailPanel::useButton);
    type.Field("inUseMark", &ItemDetailPanel::inUseMark);
    type.Operation("Upgrade", &ItemDetailPanel::Upgrade);
    type.Operation("UnlockByCurrency", &ItemDetailPanel::UnlockByCurrency);
    type.Operation("Use", &ItemDetailPanel::Use);
    type.Operation("Refresh", &ItemDetailPanel::Refresh);
}

void ItemDetailPanel::Upgrade() {
    // The order matters: the item is tested before it is dereferenced, and TryUpgrade, which
    // changes state, runs only once the item is known to be unlocked.
    if (item && ItemSOHelper::IsUnlocked(*item) && ItemSOHelper::TryUpgrade(*item, true)) {
        Refresh();
    }
}

void ItemDetailPanel::UnlockByCurrency() {
    if (item && itemListView->GetItemManagerSO()->TryUnlockByCurrency(*item)) {
        AfterUnlock();
    }
}

void ItemDetailPanel::Use() {
    const Ref<ItemCell> cell = itemListView->CurrentSelectedCell();
    // UseItem takes a cell and not an item, so the selected cell must still hold the item this
    // panel shows; otherwise a press could put a different item in use.
    if (cell && cell->Item() == item && ItemSOHelper::IsUnlocked(*item)) {
        itemListView->UseItem(cell);
        Refresh();
    }
}

void ItemDetailPanel::Refresh() {
    const auto manager = itemListView->GetItemManagerSO();
    // A balance change or OnStart can arrive before any item is chosen.
    if (!item || !manager) {
        return;
    }
    statusView->SetItem(item, manager);

    const bool isOwned = ItemSOHelper::IsUnlocked(*item);
    const bool isMax = ItemSOHelper::IsMaxUpgradeLevel(*item);
    // An owned item gets either the upgrade button or the highest-level mark; a locked one gets
    // neither.
    ShowOnly(upgradeButton, isOwned && !isMax);
    SetUsable(upgradeButton, ItemSOHelper::IsEnoughCardToUpgrade(*item));
    ShowOnly(maxLevelMark, isOwned && isMax);

    // Ownership is part of the test, so a locked item shows neither the use button nor the mark,
    // even if the manager names it as current.
    const bool isInUse = isOwned && manager->CurrentItemInUse() == item;
    ShowOnly(useButton, isOwned && !isInUse);
    ShowOnly(inUseMark, isInUse);
    ShowUnlockOptions();
}

void ItemDetailPanel::OnWake() {
    itemListView->onItemSelected.Add({this, &ItemDetailPanel::OnItemSelected});
    if (adsButton) {
        adsButton->OnRewardGranted.Add({this, &ItemDetailPanel::OnRewardGranted});
    }
}

void ItemDetailPanel::OnStart() {
    FollowBalances(true);
    // A selection made before this panel subscribed raised no event here, so it is read from the
    // view. An item already received through the event is kept.
    if (!item && itemListView->CurrentSelectedCell()) {
        item = itemListView->CurrentSelectedCell()->Item().Share();
    }
    Refresh();
}

void ItemDetailPanel::OnDestroy() {
    FollowBalances(false);
    if (itemListView) {
        itemListView->onItemSelected.Remove({this, &ItemDetailPanel::OnItemSelected});
    }
    if (adsButton) {
        adsButton->OnRewardGranted.Remove({this, &ItemDetailPanel::OnRewardGranted});
    }
}

void ItemDetailPanel::OnItemSelected(ItemListView::SelectedEventData eventData) {
    if (!eventData.itemCell) {
        return;
    }
    // Shared ownership keeps the item alive for the panel even if the cell it came from is
    // destroyed.
    item = eventData.itemCell->Item().Share();
    // The player is looking at it now.
    ItemSOHelper::SetNewItem(*item, false);
    Refresh();
}

void ItemDetailPanel::OnRewardGranted(RVButtonBehavior::RewardGrantedEventData) {
    if (!item) {
        return;
    }
    // A watched ad need not unlock the item. When it does not, the redraw still brings the watched
    // count up to date.
    if (itemListView->GetItemManagerSO()->TryUnlockByRewardedAd(*item)) {
        AfterUnlock();
    } else {
        Refresh();
    }
}

void ItemDetailPanel::OnBalanceChanged(Quenloft::Events::ValueDataChanged<float>) {
    Refresh();
}

void ItemDetailPanel::FollowBalances(bool isFollowing) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    // The flag keeps repeated calls from adding the listener twice. It changes only once a manager
    // is found, so a call made without one can be repeated later.
    if (!currencies || isFollowing == isFollowingBalances) {
        return;
    }
    isFollowingBalances = isFollowing;
    // Built anew on each call; removal matches the same object and method that were added.
    const Listener<Quenloft::Events::ValueDataChanged<float>> listener(this,
                                                                       &ItemDetailPanel::OnBalanceChanged);
    // Both are followed whatever the current item costs, since the next selection may be priced in
    // the other.
    for (const CurrencyType type : {CurrencyType::Standard, CurrencyType::Premium}) {
        if (const Ref<CurrencySO> currency = currencies->GetCurrencySO(type)) {
            if (isFollowing) {
                currency->onValueChanged.Add(listener);
            } else {
                currency->onValueChanged.Remove(listener);
            }
        }
    }
}

void ItemDetailPanel::AfterUnlock() {
    itemListView->UpdateView();
    ItemSOHelper::SetNewItem(*item, false);
    Refresh();
}

void ItemDetailPanel::ShowUnlockOptions() {
    const bool isLocked = !ItemSOHelper::IsUnlocked(*item);
    // The two ways are independent, so a locked item may offer both buttons at once. The packs
    // hint is left for one that offers neither.
    const bool isPriced = isLocked && ItemSOHelper::IsPricedItem(*item);
    const bool isRV = isLocked && ItemSOHelper::IsRVItem(*item);

    ShowOnly(unlockButton, isPriced);
    bool isShort = false;
    if (isPriced) {
        const Ref<CurrencySO> currency =
            CurrencyManager::Instance()->GetCurrencySO(ItemSOHelper::GetCurrencyType(*item));
        const float price = ItemSOHelper::GetPrice(*item);
        // A price of 500 against a balance of 420.5 leaves 79.5 missing, shown as 80; without
        // rounding up, the text could name less than is needed. A balance equal to the price gives
        // 0 and is enough.
        const float missing = price - currency->GetValue();
        isShort = missing > 0;
        priceText.FillPlaceholder(ExtensionMethods::ToRoundedText(price));
        if (priceIcon) {
            priceIcon->SetSprite(currency->Icon());
        }
        if (isShort) {
            missingText.FillPlaceholder(ExtensionMethods::ToRoundedText(std::ceil(missing)) +
                                        currency->TMPSprite());
        }
        SetUsable(unlockButton, !isShort);
    }
    // This runs for items without a price too, where isShort stays false, so a text left from the
    // previous item is hidden.
    if (const Ref<SceneObject> missingObject = missingText.GetObject()) {
        missingObject->SetActive(isShort);
    }

    ShowOnly(adsButton, isRV);
    if (isRV) {
        adsButton->SetLocation(itemListView->GetItemManagerSO()->AdsLocation());
        // With 1 ad watched of 3 needed, the text reads "1/3".
        adsText.FillPlaceholder(fmt::format("{}/{}", ItemSOHelper::GetRVWatchedCount(*item),
                                            ItemSOHelper::GetRequiredRVCount(*item)));
    }
    ShowOnly(packsHint, isLocked && !isPriced && !isRV);
}
