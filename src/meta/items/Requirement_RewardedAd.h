#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "meta/items/Requirement.h"

class ItemSO;

namespace Engine {
template <class T>
class Type;
}

/// Asks for a number of rewarded ads watched for an item. The count watched is kept for good, per item.
class Requirement_RewardedAd : public Requirement {
public:
    static void Describe(Engine::Type<Requirement_RewardedAd>& type);

    int RequiredRewardedAd() const { return m_RequiredRewardedAd; }
    void SetRequiredRewardedAd(int value) { m_RequiredRewardedAd = value; }
    Engine::Ref<ItemSO> GetItemSO() const { return m_ItemSO; }
    void SetItemSO(Engine::Ref<ItemSO> value) { m_ItemSO = value; }

    int ProgressRewardedAd() const;
    /// Kept between 0 and the count required.
    void SetProgressRewardedAd(int value);

    bool IsMeetRequirement() const override;
    /// Counts the ads as all watched; the count is never taken back.
    void ExecuteRequirement() override;

private:
    std::string ProgressKey() const;

    int m_RequiredRewardedAd = 1;
    Engine::Ref<ItemSO> m_ItemSO;
};
