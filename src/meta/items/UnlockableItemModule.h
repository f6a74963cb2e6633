#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/object/CallbackList.h"
#include "meta/items/ItemModule.h"
#include "meta/items/Requirement.h"

/// Whether the player has unlocked the item, kept in the player's preferences by the item's guid, and what
/// unlocking it asks for.
class UnlockableItemModule : public ItemModule {
public:
    static void Describe(Engine::Type<UnlockableItemModule>& type);

    /// The requirements are met and the item is still locked.
    virtual bool IsAbleToUnlock() const;
    /// Only a stored 1 reads as unlocked; without an entry, the authored default.
    virtual bool IsUnlocked() const;
    virtual bool DefaultIsUnlocked() const { return m_DefaultIsUnlocked; }
    /// Forgets the stored state, so that the authored default holds again. Tells nobody.
    virtual void ResetUnlockToDefault();
    /// Unlocks when able; pays nothing, which is the caller's step.
    virtual bool TryUnlock(bool isNotify);
    /// Unlocks unless it is unlocked already.
    virtual bool TryUnlockIgnoreRequirement(bool isNotify);
    /// Every leaf of the tree is met; true without a tree.
    virtual bool IsMeetRequirements() const;
    virtual std::shared_ptr<Requirement> GetUnlockRequirementTree() const { return m_UnlockRequirementTree; }
    /// A new list of the tree's leaves on every call; empty without a tree.
    virtual RequirementList GetUnlockRequirements() const;

    /// The first leaf that is a T and passes the predicate, if one is given.
    template <std::derived_from<Requirement> T>
    bool TryGetUnlockRequirement(std::shared_ptr<T>& requirement,
                                 const std::function<bool(const T&)>& predicate = nullptr) const {
        requirement = nullptr;
        for (const auto& leaf : GetUnlockRequirements()) {
            const auto typed = std::dynamic_pointer_cast<T>(leaf);
            if (typed && (!predicate || predicate(*typed))) {
                requirement = typed;
                return true;
            }
        }
        return false;
    }

    Engine::CallbackList<UnlockableItemModule&> onItemUnlocked;

protected:
    /// Writes at once; tells nobody.
    virtual void SetIsUnlocked(bool value);
    std::string UnlockSaveKey() const;

private:
    void Unlock(bool isNotify);

    bool m_DefaultIsUnlocked = false;
    std::shared_ptr<Requirement> m_UnlockRequirementTree;
};
