/*
 * Stores an item's level as a preference and moves it up one step at a time, with or without
 * payment. The "current" methods all work on the stored level plus one, the level to be reached
 * next. What that level costs comes from GetUpgradeRequirementsOfLevel, which a derived class
 * supplies.
 */
#include "meta/items/UpgradableItemModule.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "meta/items/ItemSO.h"

using namespace Engine;

std::string UpgradableItemModule::SaveKey() const {
    return "UpgradableItemModule_" + GetItemSO()->Guid();
}

bool UpgradableItemModule::IsAbleToUpgrade() const {
    // The requirements are asked first even at the highest level, so a derived class must also
    // answer for the level one above it.
    return IsMeetCurrentRequirements() && !IsMaxUpgradeLevel();
}

bool UpgradableItemModule::IsMaxUpgradeLevel() const {
    return UpgradeLevel() >= MaxUpgradeLevel();
}

int UpgradableItemModule::UpgradeLevel() const {
    return Preferences::GetInt(SaveKey(), DefaultUpgradeLevel());
}

void UpgradableItemModule::SetUpgradeLevel(int value) {
    Preferences::SetInt(SaveKey(), value);
}

void UpgradableItemModule::ResetUpgradeLevelToDefault() {
    // This writes an entry, so a default changed later does not reach an item that was reset.
    SetUpgradeLevel(DefaultUpgradeLevel());
}

bool UpgradableItemModule::TryUpgrade(bool isNotify) {
    if (!IsAbleToUpgrade()) {
        return false;
    }
    // Payment comes before the step because the cost is worked out from the stored level: at level
    // 3 this pays for level 4. After LevelUp it would pay for level 5.
    ExecuteCurrentUpgradeRequirements();
    LevelUp(isNotify);
    return true;
}

bool UpgradableItemModule::TryUpgradeIgnoreRequirement(bool isNotify) {
    if (IsMaxUpgradeLevel()) {
        return false;
    }
    LevelUp(isNotify);
    return true;
}

void UpgradableItemModule::LevelUp(bool isNotify) {
    // Read again: paying may have run code that moved the level.
    SetUpgradeLevel(UpgradeLevel() + 1);
    if (isNotify) {
        onUpgradeLevelChanged.Invoke(*this);
    }
}

bool UpgradableItemModule::IsMeetCurrentRequirements() const {
    return IsMeetRequirementsOfLevel(UpgradeLevel() + 1);
}

bool UpgradableItemModule::IsMeetRequirementsOfLevel(int upgradeLevel) const {
    return std::ranges::all_of(
        GetUpgradeRequirementsOfLevel(upgradeLevel),
        [](const std::shared_ptr<Requirement>& requirement) { return requirement->IsMeetRequirement(); });
}

// With a highest level of 5 and a stored level of 2, the list has five entries and the loop runs
// from index 1 to 3, filling in the costs of levels 3, 4 and 5. Entry 0 stays empty as already
// passed, and entry 4 because no level follows the highest.
std::vector<RequirementList> UpgradableItemModule::GetAllUpgradeRequirements() const {
    std::vector<RequirementList> all(static_cast<size_t>(std::max(0, MaxUpgradeLevel())));
    // A stored level below 1 starts the list at its first entry rather than before it.
    for (int index = std::max(0, UpgradeLevel() - 1); index <= MaxUpgradeLevel() - 2; ++index) {
        all[static_cast<size_t>(index)] = GetUpgradeRequirementsOfLevel(index + 2);
    }
    return all;
}

void UpgradableItemModule::ExecuteCurrentUpgradeRequirements() {
    ExecuteUpgradeRequirementsOfLevel(UpgradeLevel() + 1);
}

void UpgradableItemModule::ExecuteUpgradeRequirementsOfLevel(int upgradeLevel) {
    // Pays in list order without testing first; callers such as TryUpgrade check beforehand.
    for (const auto& requirement : GetUpgradeRequirementsOfLevel(upgradeLevel)) {
        requirement->ExecuteRequirement();
    }
}

RequirementList UpgradableItemModule::GetCurrentUpgradeRequirements() const {
    return GetUpgradeRequirementsOfLevel(UpgradeLevel() + 1);
}
