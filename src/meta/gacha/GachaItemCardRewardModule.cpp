/*
 * Raises the item's card count by one and then tries the unlock, in that order, so that the new
 * card counts towards the requirements. The item must be set.
 */
#include "meta/gacha/GachaItemCardRewardModule.h"

#include "engine/content/Type.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemSOHelper.h"

void GachaItemCardRewardModule::Describe(Engine::Type<GachaItemCardRewardModule>& type) {
    type.Base<RewardModule>();
    type.Field("gachaItemSO", &GachaItemCardRewardModule::gachaItemSO);
}

void GachaItemCardRewardModule::GrantReward() {
    const ItemSO& item = *gachaItemSO;
    ItemSOHelper::UpdateNumOfCards(item, ItemSOHelper::GetNumOfCards(item) + 1, true);
    ItemSOHelper::TryUnlockItem(item, true, true);
}
