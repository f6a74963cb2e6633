/*
 * Counts watched ads in an integer preference keyed by the item's guid, and is met once the count
 * reaches the required number. Requirements that name the same item therefore share one count. The
 * item must be set before the progress is read or written.
 */
#include "meta/items/Requirement_RewardedAd.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"
#include "meta/items/ItemSO.h"

using namespace Engine;

void Requirement_RewardedAd::Describe(Type<Requirement_RewardedAd>& type) {
    type.Field("requiredRewardedAd", &Requirement_RewardedAd::m_RequiredRewardedAd);
    type.Field("itemSO", &Requirement_RewardedAd::m_ItemSO);
}

std::string Requirement_RewardedAd::ProgressKey() const {
    return "RewardedAdProgress_" + m_ItemSO->Guid();
}

int Requirement_RewardedAd::ProgressRewardedAd() const {
    return Preferences::GetInt(ProgressKey(), 0);
}

void Requirement_RewardedAd::SetProgressRewardedAd(int value) {
    // The inner max keeps the upper bound from falling below 0, for which std::clamp is undefined.
    // With 3 required, 5 is stored as 3.
    Preferences::SetInt(ProgressKey(), std::clamp(value, 0, std::max(0, m_RequiredRewardedAd)));
}

bool Requirement_RewardedAd::IsMeetRequirement() const {
    return ProgressRewardedAd() >= m_RequiredRewardedAd;
}

void Requirement_RewardedAd::ExecuteRequirement() {
    SetProgressRewardedAd(m_RequiredRewardedAd);
}
