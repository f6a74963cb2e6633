/*
 * Grants a booster by reading the count from the referenced variable and writing it back one
 * higher.
 */
#include "meta/items/PvPBoosterRewardModule.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"

void PvPBoosterRewardModule::Describe(Engine::Type<PvPBoosterRewardModule>& type) {
    type.Base<RewardModule>();
    type.Field("boosterType", &PvPBoosterRewardModule::boosterType);
    type.Field("boosterSavingSO", &PvPBoosterRewardModule::boosterSavingSO);
}

void PvPBoosterRewardModule::GrantReward() {
    // The variable must be assigned beforehand; boosterType does not choose which count grows.
    boosterSavingSO->SetValue(boosterSavingSO->GetValue() + 1);
}
