/*
 * Stores an item's unlocked state as a preference and decides whether it may be unlocked from the
 * leaves of its requirement tree. Both Try methods refuse an item that is already unlocked and
 * otherwise go through Unlock, which writes first and then notifies if asked. Only TryUnlock looks
 * at the requirements.
 */
#include "meta/items/UnlockableItemModule.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"
#include "meta/items/ItemSO.h"

using namespace Engine;

void UnlockableItemModule::Describe(Type<UnlockableItemModule>& type) {
    type.Base<ItemModule>();
    type.Field("defaultIsUnlocked", &UnlockableItemModule::m_DefaultIsUnlocked);
    type.Field("unlockRequirementTree", &UnlockableItemModule::m_UnlockRequirementTree);
}

std::string UnlockableItemModule::UnlockSaveKey() const {
    return "UnlockableItemModule_" + GetItemSO()->Guid();
}

bool UnlockableItemModule::IsAbleToUnlock() const {
    return IsMeetRequirements() && !IsUnlocked();
}

bool UnlockableItemModule::IsUnlocked() const {
    return Preferences::GetInt(UnlockSaveKey(), DefaultIsUnlocked() ? 1 : 0) == 1;
}

void UnlockableItemModule::SetIsUnlocked(bool value) {
    Preferences::SetInt(UnlockSaveKey(), value ? 1 : 0);
}

void UnlockableItemModule::ResetUnlockToDefault() {
    // Deleting the entry, rather than writing the default into it, lets a default authored later
    // take effect.
    Preferences::DeleteKey(UnlockSaveKey());
}

bool UnlockableItemModule::TryUnlock(bool isNotify) {
    if (!IsAbleToUnlock()) {
        return false;
    }
    Unlock(isNotify);
    return true;
}

bool UnlockableItemModule::TryUnlockIgnoreRequirement(bool isNotify) {
    if (IsUnlocked()) {
        return false;
    }
    Unlock(isNotify);
    return true;
}

void UnlockableItemModule::Unlock(bool isNotify) {
    // Written before the callback, so that listeners asking IsUnlocked already get the new state.
    SetIsUnlocked(true);
    if (isNotify) {
        onItemUnlocked.Invoke(*this);
    }
}

bool UnlockableItemModule::IsMeetRequirements() const {
    // With an Or in the tree the leaves are those of its first met child, so the unmet
    // alternatives do not block the unlock.
    return std::ranges::all_of(GetUnlockRequirements(), [](const std::shared_ptr<Requirement>& leaf) {
        return leaf->IsMeetRequirement();
    });
}

RequirementList UnlockableItemModule::GetUnlockRequirements() const {
    return Requirement::GetAvailableLeafRequirements(m_UnlockRequirementTree);
}
