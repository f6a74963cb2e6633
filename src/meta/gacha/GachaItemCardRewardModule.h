#pragma once

#include "engine/object/Ref.h"
#include "meta/items/RewardModule.h"

class GachaItemSO;

/// Grants one card of a gacha item, which may unlock the item.
class GachaItemCardRewardModule : public RewardModule {
public:
    static void Describe(Engine::Type<GachaItemCardRewardModule>& type);

    Engine::Ref<::GachaItemSO> GachaItemSO() const { return gachaItemSO; }
    void SetGachaItemSO(Engine::Ref<::GachaItemSO> value) { gachaItemSO = value; }

    /// One more card, then an unlock with the new badge if the item's requirements are now met. An item
    /// without a card module gets no card, but is still tried.
    void GrantReward() override;

private:
    Engine::Ref<::GachaItemSO> gachaItemSO;
};
