/*
 * Answers questions about an item and changes it, mainly by looking up a module on it and handing
 * the work over. Nothing is cached here, so a result shows the module's state at the time of the
 * call. The price and ad functions share one path: they fetch a requirement from the unlock module
 * through GetUnlockRequirement and read it. Items come in as const references even where a call
 * changes something, because the change lands in a module. Calls that return nothing silently do
 * nothing when the module is absent.
 */
#include "meta/items/ItemSOHelper.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/gacha/Requirement_GachaCard.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/NewItemModule.h"
#include "meta/items/RarityItemModule.h"
#include "meta/items/Requirement_Currency.h"
#include "meta/items/Requirement_RewardedAd.h"
#include "meta/items/RewardModule.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

namespace ItemSOHelper {

std::string GetItemID(const ItemSO& item) {
    return item.Guid();
}

std::string GetDisplayName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->DisplayName() : item.Name();
}

std::string GetInternalName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->InternalName() : item.Name();
}

std::string GetAnalyticsName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->AnalyticsName() : item.Name();
}

Ref<Image> CreateIconImage(const ItemSO& item, Ref<Image> image) {
    const auto picture = item.GetModule<ImageItemModule>();
    return picture ? picture->CreateThumbnailImage(image) : image;
}

Ref<Sprite> GetThumbnailImage(const ItemSO& item) {
    const auto picture = item.GetModule<ImageItemModule>();
    return picture ? picture->ThumbnailImage() : Ref<Sprite>();
}

Ref<SceneObject> GetModelPrefabAsGameObject(const ItemSO& item) {
    const auto model = item.GetModule<ModelPrefabItemModule<>>();
    return model ? model->GetModelPrefabAsGameObject() : nullptr;
}

bool IsUnlocked(const ItemSO& item) {
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    return !unlockable || unlockable->IsUnlocked();
}

// Owning and being unlocked are one state here, so a change to IsUnlocked changes both answers.
bool IsOwned(const ItemSO& item) {
    return IsUnlocked(item);
}

bool IsMeetUnlockRequirements(const ItemSO& item) {
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    return unlockable && unlockable->IsMeetRequirements();
}

void ResetUnlockToDefault(const ItemSO& item) {
    if (const auto unlockable = item.GetModule<UnlockableItemModule>()) {
        unlockable->ResetUnlockToDefault();
    }
}

// False covers both a refused unlock and an item without an unlock module. As IsUnlocked is true
// for the latter, a false result does not prove that the item is locked.
bool TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew) {
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    if (!unlockable || !unlockable->TryUnlock(isNotify)) {
        return false;
    }
    // Runs only after the unlock went through, so a refused call leaves the badge as it was.
    // Passing false does not clear a badge that is already set, and an item without a badge module
    // still counts as unlocked.
    if (isSetNew) {
        SetNewItem(item, true);
    }
    return true;
}

bool TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew) {
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    if (!unlockable || !unlockable->TryUnlockIgnoreRequirement(isNotify)) {
        return false;
    }
    if (isSetNew) {
        SetNewItem(item, true);
    }
    return true;
}

RequirementList GetUnlockRequirements(const ItemSO& item) {
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    return unlockable ? unlockable->GetUnlockRequirements() : RequirementList();
}

// Tests that a currency requirement exists, not its amount: an item priced at 0 is still a priced
// item, and GetPrice then gives 0 rather than -1.
bool IsPricedItem(const ItemSO& item) {
    return GetUnlockRequirement<Requirement_Currency>(item) != nullptr;
}

float GetPrice(const ItemSO& item) {
    const auto price = GetUnlockRequirement<Requirement_Currency>(item);
    return price ? price->RequiredAmountOfCurrency() : -1;
}

// Standard is also a real answer, so it cannot tell a missing price from a price in that currency;
// ask IsPricedItem first where the difference matters.
CurrencyType GetCurrencyType(const ItemSO& item) {
    const auto price = GetUnlockRequirement<Requirement_Currency>(item);
    return price ? price->GetCurrencySO()->GetCurrencyType() : CurrencyType::Standard;
}

bool IsRVItem(const ItemSO& item) {
    return GetUnlockRequirement<Requirement_RewardedAd>(item) != nullptr;
}

int GetRequiredRVCount(const ItemSO& item) {
    const auto ads = GetUnlockRequirement<Requirement_RewardedAd>(item);
    return ads ? ads->RequiredRewardedAd() : -1;
}

int GetRVWatchedCount(const ItemSO& item) {
    const auto ads = GetUnlockRequirement<Requirement_RewardedAd>(item);
    return ads ? ads->ProgressRewardedAd() : -1;
}

// The argument is a number of further ads, not a new total: with 2 watched, passing 1 hands 3 to
// the requirement. The sum is passed on as it is, and any limit is left to SetProgressRewardedAd.
void UpdateRVWatched(const ItemSO& item, int rvWatched) {
    if (const auto ads = GetUnlockRequirement<Requirement_RewardedAd>(item)) {
        ads->SetProgressRewardedAd(ads->ProgressRewardedAd() + rvWatched);
    }
}

bool IsProgressionItem(const ItemSO&) {
    return false;
}

bool IsProgressionItemExposed(const ItemSO&) {
    return true;
}

RarityType GetRarityType(const ItemSO& item) {
    const auto rarity = item.GetModule<RarityItemModule>();
    return rarity ? rarity->GetRarityType() : RarityType::Common;
}

bool IsUpgradable(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->IsAbleToUpgrade();
}

// False without an upgrade module, although such an item reports level 1 of 1. Code that shows a
// maximum therefore also has to handle an item with no next requirement, as
// ItemStatusView::ShowProgress does.
bool IsMaxUpgradeLevel(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->IsMaxUpgradeLevel();
}

bool IsEnoughCardToUpgrade(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    if (!upgradable || upgradable->IsMaxUpgradeLevel()) {
        return false;
    }
    // Only the card requirement is looked at. Other requirements of the same level do not count,
    // so true does not promise that TryUpgrade succeeds, and a level that asks for no cards gives
    // false.
    std::shared_ptr<Requirement_GachaCard> cards;
    return upgradable->TryGetCurrentUpgradeRequirement(cards) && cards->IsMeetRequirement();
}

int GetDefaultUpgradeLevel(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->DefaultUpgradeLevel() : 1;
}

int GetCurrentUpgradeLevel(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->UpgradeLevel() : 1;
}

// At level 3 of 5 this gives 4, and at 5 of 5 it stays 5.
int GetNextUpgradeLevel(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    if (!upgradable) {
        return 1;
    }
    // Compared before adding, as a kind without a limit of its own stops at the largest int.
    const int level = upgradable->UpgradeLevel();
    const int max = upgradable->MaxUpgradeLevel();
    return level >= max ? max : level + 1;
}

int GetMaxUpgradeLevel(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->MaxUpgradeLevel() : 1;
}

bool TryUpgrade(const ItemSO& item, bool isNotify) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->TryUpgrade(isNotify);
}

bool TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->TryUpgradeIgnoreRequirement(isNotify);
}

void ExecuteCurrentUpgradeRequirements(const ItemSO& item) {
    if (const auto upgradable = item.GetModule<UpgradableItemModule>()) {
        upgradable->ExecuteCurrentUpgradeRequirements();
    }
}

RequirementList GetUpgradeRequirementsOfLevel(const ItemSO& item, int upgradeLevel) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->GetUpgradeRequirementsOfLevel(upgradeLevel) : RequirementList();
}

RequirementList GetCurrentUpgradeRequirements(const ItemSO& item) {
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable ? upgradable->GetCurrentUpgradeRequirements() : RequirementList();
}

namespace {

// Splits the requirements of the next upgrade by whether they are met at this moment, keeping
// their order. If a level asks for cards that are held and currency that is not, true yields the
// card requirement and false the currency one.
RequirementList CurrentUpgradeRequirementsWhere(const ItemSO& item, bool isMet) {
    RequirementList matching;
    std::ranges::copy_if(GetCurrentUpgradeRequirements(item), std::back_inserter(matching),
                         [isMet](const std::shared_ptr<Requirement>& requirement) {
                             return requirement->IsMeetRequirement() == isMet;
                         });
    return matching;
}

}  // namespace

RequirementList GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item) {
    return CurrentUpgradeRequirementsWhere(item, true);
}

// An empty list does not by itself mean that the item can be upgraded: an item without an upgrade
// module gives an empty list too.
RequirementList GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item) {
    return CurrentUpgradeRequirementsWhere(item, false);
}

int GetNumOfCards(const ItemSO& item) {
    const auto cards = item.GetModule<CardItemModule>();
    return cards ? cards->NumOfCards() : 0;
}

void UpdateNumOfCards(const ItemSO& item, int numOfCards, bool isNotify) {
    if (const auto cards = item.GetModule<CardItemModule>()) {
        cards->UpdateNumOfCards(numOfCards, isNotify);
    }
}

bool HasNextForm(const ItemSO& item) {
    const auto forms = item.GetModule<FormItemModule<>>();
    return forms && forms->HasNextForm();
}

int GetFormCount(const ItemSO& item) {
    const auto forms = item.GetModule<FormItemModule<>>();
    return forms ? forms->FormCount() : 0;
}

// Without forms the index is 0 and so is GetFormCount, so index 0 is not a usable form until the
// count is known to be above 0.
int GetCurrentFormIndex(const ItemSO& item) {
    const auto forms = item.GetModule<FormItemModule<>>();
    return forms ? forms->CurrentFormIndex() : 0;
}

void GrantReward(const ItemSO& item) {
    if (const auto reward = item.GetModule<RewardModule>()) {
        reward->GrantReward();
    }
}

bool IsNew(const ItemSO& item) {
    const auto badge = item.GetModule<NewItemModule>();
    return badge && badge->IsNew();
}

// Without a badge module the request is dropped and IsNew goes on answering false.
void SetNewItem(const ItemSO& item, bool isNew) {
    if (const auto badge = item.GetModule<NewItemModule>()) {
        badge->SetIsNew(isNew);
    }
}

}  // namespace ItemSOHelper
