/*
 * Works out the highest unlocked arena of a tournament and caches it in m_RuntimeValue. GetValue
 * fills the cache on demand, and while enabled the variable listens to the arenas' unlock events
 * to replace it. Both use the same search from the end of the tournament's list.
 */
#include "competition/trophyroad/CurrentHighestArenaVariable.h"

#include "engine/content/Type.h"
#include "meta/arenas/PvPTournamentSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/UnlockableItemModule.h"

using namespace Engine;

void CurrentHighestArenaVariable::Describe(Type<CurrentHighestArenaVariable>& type) {
    type.Base<PvPArenaVariable>();
    type.Field("tournamentSO", &CurrentHighestArenaVariable::m_TournamentSO);
}

std::shared_ptr<PvPArenaSO> CurrentHighestArenaVariable::GetValue() const {
    if (!m_TournamentSO) {
        return m_InitialValue;
    }
    if (!m_RuntimeValue) {
        m_RuntimeValue = FindLastUnlockedArena();
    }
    return m_RuntimeValue;
}

void CurrentHighestArenaVariable::OnArenaUnlocked(UnlockableItemModule&) {
    // Searches anew instead of taking the arena that was just unlocked: if the second unlocks
    // after the third, the third stays the value.
    SetValue(FindLastUnlockedArena());
}

void CurrentHighestArenaVariable::OnEnable() {
    PvPArenaVariable::OnEnable();
    FollowArenas(true);
}

void CurrentHighestArenaVariable::OnDisable() {
    FollowArenas(false);
    PvPArenaVariable::OnDisable();
}

std::shared_ptr<PvPArenaSO> CurrentHighestArenaVariable::FindLastUnlockedArena() const {
    // Relies on the tournament listing its arenas from lowest to highest. Gaps do not matter: with
    // the first, second and fourth unlocked, the fourth is found.
    const auto& arenas = m_TournamentSO->Arenas();
    for (auto arena = arenas.rbegin(); arena != arenas.rend(); ++arena) {
        if (*arena && ItemSOHelper::IsUnlocked(**arena)) {
            return arena->Share();
        }
    }
    return nullptr;
}

void CurrentHighestArenaVariable::FollowArenas(bool isFollowing) {
    if (!m_TournamentSO) {
        return;
    }
    const Listener<UnlockableItemModule&> listener(this, &CurrentHighestArenaVariable::OnArenaUnlocked);
    for (const Ref<PvPArenaSO>& arena : m_TournamentSO->Arenas()) {
        const auto unlockable = arena ? arena->GetModule<UnlockableItemModule>() : nullptr;
        // An unset entry or an arena without this module has no unlock event to follow.
        if (!unlockable) {
            continue;
        }
        if (isFollowing) {
            unlockable->onItemUnlocked.Add(listener);
        } else {
            unlockable->onItemUnlocked.Remove(listener);
        }
    }
}
