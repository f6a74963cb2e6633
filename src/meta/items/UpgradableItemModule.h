#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/CallbackList.h"
#include "meta/items/ItemModule.h"
#include "meta/items/Requirement.h"

/// The item's upgrade level, kept in the player's preferences by the item's guid, and what each level asks
/// for. A kind says what the levels cost.
class UpgradableItemModule : public ItemModule {
public:
    /// The next level's requirements are met and the item is not at its highest level.
    virtual bool IsAbleToUpgrade() const;
    virtual bool IsMaxUpgradeLevel() const;
    virtual int MaxUpgradeLevel() const { return std::numeric_limits<int>::max(); }
    virtual int DefaultUpgradeLevel() const { return 1; }
    virtual int UpgradeLevel() const;
    /// Writes the default level; tells nobody.
    virtual void ResetUpgradeLevelToDefault();
    /// Pays the next level's requirements, then moves up one level.
    virtual bool TryUpgrade(bool isNotify);
    /// Moves up one level without paying, unless it is at the highest.
    virtual bool TryUpgradeIgnoreRequirement(bool isNotify);
    virtual bool IsMeetCurrentRequirements() const;
    /// Every requirement of reaching that level is met; true when there is none.
    virtual bool IsMeetRequirementsOfLevel(int upgradeLevel) const;
    /// One entry for each level up to the highest; entry i holds the requirements of reaching level i + 2,
    /// filled from the current level on.
    virtual std::vector<RequirementList> GetAllUpgradeRequirements() const;
    virtual void ExecuteCurrentUpgradeRequirements();
    virtual void ExecuteUpgradeRequirementsOfLevel(int upgradeLevel);
    virtual RequirementList GetCurrentUpgradeRequirements() const;
    /// What reaching that level asks for.
    virtual RequirementList GetUpgradeRequirementsOfLevel(int upgradeLevel) const = 0;

    /// The first requirement of reaching that level that is a T.
    template <std::derived_from<Requirement> T>
    bool TryGetUpgradeRequirementOfLevel(int upgradeLevel, std::shared_ptr<T>& requirement) const {
        requirement = nullptr;
        for (const auto& candidate : GetUpgradeRequirementsOfLevel(upgradeLevel)) {
            requirement = std::dynamic_pointer_cast<T>(candidate);
            if (requirement) {
                return true;
            }
        }
        return false;
    }

    template <std::derived_from<Requirement> T>
    bool TryGetCurrentUpgradeRequirement(std::shared_ptr<T>& requirement) const {
        return TryGetUpgradeRequirementOfLevel(UpgradeLevel() + 1, requirement);
    }

    Engine::CallbackList<UpgradableItemModule&> onUpgradeLevelChanged;

protected:
    UpgradableItemModule() = default;

    /// Writes at once; tells nobody.
    virtual void SetUpgradeLevel(int value);
    std::string SaveKey() const;

private:
    void LevelUp(bool isNotify);
};
