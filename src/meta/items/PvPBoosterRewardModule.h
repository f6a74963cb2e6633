#pragma once

#include "engine/object/Ref.h"
#include "meta/items/PvPBoosterType.h"
#include "meta/items/RewardModule.h"

class PPrefIntVariable;

/// Grants one booster of a kind, counted in a stored variable.
class PvPBoosterRewardModule : public RewardModule {
public:
    static void Describe(Engine::Type<PvPBoosterRewardModule>& type);

    /// One more in the count, stored at once.
    void GrantReward() override;

    /// Only labels the reward.
    virtual PvPBoosterType BoosterType() const { return boosterType; }
    virtual void SetBoosterType(PvPBoosterType value) { boosterType = value; }
    virtual Engine::Ref<PPrefIntVariable> BoosterSavingSO() const { return boosterSavingSO; }
    virtual void SetBoosterSavingSO(Engine::Ref<PPrefIntVariable> value) { boosterSavingSO = value; }

private:
    PvPBoosterType boosterType = PvPBoosterType::Attack;
    Engine::Ref<PPrefIntVariable> boosterSavingSO;
};
