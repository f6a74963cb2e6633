/*
 * Turns a won level into a won arena match. The component listens to the game's state from OnWake
 * to OnDestroy; when the state is GameEnded with a victory, RewardWonMatch draws a pack, counts
 * the win, grants the arena's currency and offers the pack to the dock. A pack that the dock does
 * not take leaves its guid in waitingPack.
 */
#include "meta/arenas/LevelWinMatchReward.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/packdock/PackDockManager.h"
#include "shell/economy/ResourceLocationProvider.h"
#include "shell/levelloop/LevelController.h"
#include "shell/levelloop/StateGameController.h"

using namespace Engine;
using VantorGames::StateGameController;

void LevelWinMatchReward::Describe(Type<LevelWinMatchReward>& type) {
    type.Field("stateGameController", &LevelWinMatchReward::stateGameController);
    type.Field("chosenArena", &LevelWinMatchReward::chosenArena);
    type.Field("waitingPack", &LevelWinMatchReward::waitingPack);
}

void LevelWinMatchReward::OnWake() {
    if (stateGameController) {
        stateGameController->StateChanged.Add({this, &LevelWinMatchReward::HandleStateChanged});
    }
}

void LevelWinMatchReward::OnDestroy() {
    if (stateGameController) {
        stateGameController->StateChanged.Remove({this, &LevelWinMatchReward::HandleStateChanged});
    }
}

void LevelWinMatchReward::HandleStateChanged() {
    if (stateGameController->CurrentState() != StateGameController::State::GameEnded) {
        // Any state other than GameEnded arms the reward again for the next level.
        isRewarded = false;
        return;
    }
    const auto& session = stateGameController->CurrentSession();
    const Ref<VantorGames::LevelController> level = session ? session->LevelController() : nullptr;
    if (level && level->IsVictory() && !isRewarded) {
        // Set before rewarding, so that a second notice in the same GameEnded state pays nothing.
        // RewardWonMatch has no such guard: each direct call counts another win.
        isRewarded = true;
        RewardWonMatch();
    }
}

void LevelWinMatchReward::RewardWonMatch() {
    const std::shared_ptr<PvPArenaSO> arena = chosenArena ? chosenArena->GetValue() : nullptr;
    if (!arena) {
        return;
    }

    // The pack is drawn first, so that the opening row of packs starts with the match before the first win.
    const auto collection = arena->GachaPackCollection();
    const Ref<GachaSystem::Core::GachaPack> pack = collection ? collection->GetRandom() : nullptr;
    arena->SetTotalNumOfWonMatches(arena->TotalNumOfWonMatches() + 1);

    // Only the arena's currency, booked as won in the arena: its pack goes to the dock instead of opening
    // now.
    const auto location = std::make_shared<ResourceLocationProvider>(ResourceLocation::PvP, arena->Guid());
    for (const auto& reward : arena->RewardItems()) {
        if (const auto currency = std::dynamic_pointer_cast<CurrencyRewardModule>(reward)) {
            // Must precede the grant, which these same reward objects carry out.
            currency->SetResourceLocationProvider(location);
        }
    }
    arena->GrantRewards(
        [](const IReward& reward) { return dynamic_cast<const CurrencyRewardModule*>(&reward) != nullptr; });

    // Without a pack the win and the currency still stand.
    if (!pack) {
        return;
    }
    const Ref<PackDockManager> dock = PackDockManager::Instance();
    // The dock keeps copies of packs, as it does of those that it loads.
    if (!dock || !dock->TryToAddPack(Instantiate(pack))) {
        // No dock at all ends here too, just like a refusal. A later pack replaces the guid of an
        // earlier one.
        if (waitingPack) {
            waitingPack->SetValue(pack->Guid());
        }
    }
}
