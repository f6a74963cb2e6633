#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "meta/items/FormItemModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/ModelPrefabItemModule.h"
#include "meta/items/RarityType.h"
#include "meta/items/Requirement.h"
#include "meta/items/UnlockableItemModule.h"
#include "meta/items/UpgradableItemModule.h"
#include "shell/economy/CurrencyType.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// The one way in which screens and rules read or change an item. Each call looks up one kind of module on
/// the item and forwards to it; an item without that module gets a fixed answer, so no caller tests for
/// modules.
namespace ItemSOHelper {

std::string GetItemID(const ItemSO& item);
/// The name module's text as authored (also when empty), else the asset's name.
std::string GetDisplayName(const ItemSO& item);
std::string GetInternalName(const ItemSO& item);
std::string GetAnalyticsName(const ItemSO& item);

/// Draws the item's picture into the image; without an image module the image stays as it is.
Engine::Ref<Engine::Image> CreateIconImage(const ItemSO& item, Engine::Ref<Engine::Image> image);
Engine::Ref<Engine::Sprite> GetThumbnailImage(const ItemSO& item);
Engine::Ref<Engine::SceneObject> GetModelPrefabAsGameObject(const ItemSO& item);

template <class T>
Engine::Ref<T> GetModelPrefab(const ItemSO& item) {
    const auto model = item.GetModule<ModelPrefabItemModule<>>();
    return model ? model->GetModelPrefab<T>() : nullptr;
}

// An item without an unlock module is unlocked and owned, but does not meet unlock requirements.
bool IsUnlocked(const ItemSO& item);
bool IsOwned(const ItemSO& item);
bool IsMeetUnlockRequirements(const ItemSO& item);
void ResetUnlockToDefault(const ItemSO& item);
/// Tests the requirements and pays none. `isSetNew` puts the new badge on an item that it unlocked.
bool TryUnlockItem(const ItemSO& item, bool isNotify, bool isSetNew);
bool TryUnlockIgnoreRequirement(const ItemSO& item, bool isNotify, bool isSetNew);
/// The leaves of the unlock tree; empty without one.
RequirementList GetUnlockRequirements(const ItemSO& item);

template <std::derived_from<Requirement> T>
bool TryGetUnlockRequirement(const ItemSO& item, std::shared_ptr<T>& requirement,
                             const std::function<bool(const T&)>& predicate = nullptr) {
    requirement = nullptr;
    const auto unlockable = item.GetModule<UnlockableItemModule>();
    return unlockable && unlockable->TryGetUnlockRequirement(requirement, predicate);
}

template <std::derived_from<Requirement> T>
std::shared_ptr<T> GetUnlockRequirement(const ItemSO& item,
                                        const std::function<bool(const T&)>& predicate = nullptr) {
    std::shared_ptr<T> requirement;
    TryGetUnlockRequirement(item, requirement, predicate);
    return requirement;
}

// The price and the ads are read from the first currency or rewarded-ad leaf of the unlock tree; -1 means
// that the item has none.
bool IsPricedItem(const ItemSO& item);
float GetPrice(const ItemSO& item);
/// Standard without a price.
CurrencyType GetCurrencyType(const ItemSO& item);
bool IsRVItem(const ItemSO& item);
int GetRequiredRVCount(const ItemSO& item);
int GetRVWatchedCount(const ItemSO& item);
/// Adds to the ads watched, within 0 and the count required.
void UpdateRVWatched(const ItemSO& item, int rvWatched);

bool IsProgressionItem(const ItemSO& item);
bool IsProgressionItemExposed(const ItemSO& item);

/// Common without a rarity module.
RarityType GetRarityType(const ItemSO& item);

// Without an upgrade module an item cannot be upgraded, and stands at level 1 of 1.
bool IsUpgradable(const ItemSO& item);
bool IsMaxUpgradeLevel(const ItemSO& item);
/// Whether the item holds the cards that its next level asks for; false at the highest level.
bool IsEnoughCardToUpgrade(const ItemSO& item);
int GetDefaultUpgradeLevel(const ItemSO& item);
int GetCurrentUpgradeLevel(const ItemSO& item);
/// Never past the highest level.
int GetNextUpgradeLevel(const ItemSO& item);
int GetMaxUpgradeLevel(const ItemSO& item);
bool TryUpgrade(const ItemSO& item, bool isNotify);
bool TryUpgradeIgnoreRequirement(const ItemSO& item, bool isNotify);
void ExecuteCurrentUpgradeRequirements(const ItemSO& item);
RequirementList GetUpgradeRequirementsOfLevel(const ItemSO& item, int upgradeLevel);
RequirementList GetCurrentUpgradeRequirements(const ItemSO& item);
RequirementList GetCurrentSatisfiedUpgradeRequirements(const ItemSO& item);
RequirementList GetCurrentUnsatisfiedUpgradeRequirements(const ItemSO& item);

template <std::derived_from<Requirement> T>
bool TryGetCurrentUpgradeRequirement(const ItemSO& item, std::shared_ptr<T>& requirement) {
    requirement = nullptr;
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->TryGetCurrentUpgradeRequirement(requirement);
}

template <std::derived_from<Requirement> T>
bool TryGetUpgradeRequirementOfLevel(const ItemSO& item, int upgradeLevel, std::shared_ptr<T>& requirement) {
    requirement = nullptr;
    const auto upgradable = item.GetModule<UpgradableItemModule>();
    return upgradable && upgradable->TryGetUpgradeRequirementOfLevel(upgradeLevel, requirement);
}

/// 0 without a card module.
int GetNumOfCards(const ItemSO& item);
void UpdateNumOfCards(const ItemSO& item, int numOfCards, bool isNotify);

bool HasNextForm(const ItemSO& item);
int GetFormCount(const ItemSO& item);
int GetCurrentFormIndex(const ItemSO& item);

template <std::derived_from<BaseForm> T>
std::shared_ptr<T> GetForm(const ItemSO& item, int formIndex) {
    const auto forms = item.GetModule<FormItemModule<T>>();
    return forms ? forms->GetForm(formIndex) : nullptr;
}

template <std::derived_from<BaseForm> T>
std::shared_ptr<T> GetCurrentForm(const ItemSO& item) {
    return GetForm<T>(item, GetCurrentFormIndex(item));
}

/// Grants the item's first reward module only.
void GrantReward(const ItemSO& item);

/// False without a new-item module.
bool IsNew(const ItemSO& item);
void SetNewItem(const ItemSO& item, bool isNew);

/// The item as a T; none when it is no T.
template <std::derived_from<ItemSO> T>
Engine::Ref<T> Cast(Engine::Ref<ItemSO> item) {
    return item.As<T>();
}

}  // namespace ItemSOHelper
