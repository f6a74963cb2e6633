#pragma once

#include "meta/items/IReward.h"
#include "meta/items/ItemModule.h"

/// What an item grants: a card its contents, an arena its prize.
class RewardModule : public ItemModule, public IReward {
public:
    void GrantReward() override {}

protected:
    RewardModule() = default;
};

/// What an item takes away.
class PunishmentModule : public ItemModule, public IPunishment {
protected:
    PunishmentModule() = default;
};
