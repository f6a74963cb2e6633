/*
 * Checks that an item's unlock, card and badge modules answer from what is stored in Preferences,
 * and that they call their listeners at the right moments. Each test authors an item from text,
 * fetches modules from it and drives them, while counters hooked to the modules' callback lists
 * record who was told. Unlock and badge state sit under a key made of the module's name and the
 * item's guid, so a test can write that key itself to pose as an earlier saved state.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "meta/MetaGame.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/NewItemModule.h"
#include "meta/items/UnlockableItemModule.h"

using namespace Engine;

namespace {

class ProgressModulesTest : public testing::Test {
protected:
    // The listener keeps a reference to the caller's counter, so the counter must live as long as
    // the list may still call it.
    template <class Module>
    static void Count(Engine::CallbackList<Module&>& list, int& told) {
        list.Add(Listener<Module&>::Unowned([&told](Module&) { ++told; }));
    }

    MetaGame game;
};

}  // namespace

TEST_F(ProgressModulesTest, AnUnlockKeepsToTheStoredStateAndFallsBackToTheAuthoredDefault) {
    const auto item = game.Author<ItemSO>("cape", R"(
        ItemSO: {guid: cape-1, itemModules: [UnlockableItemModule: {defaultIsUnlocked: true}]}
    )");
    const auto unlock = item->GetModule<UnlockableItemModule>();
    int told = 0;
    Count(unlock->onItemUnlocked, told);

    // Nothing is stored yet, so the authored default of true decides. Both unlock calls then find
    // the item already unlocked and return false, even the one that skips the requirements.
    EXPECT_TRUE(unlock->IsUnlocked());
    EXPECT_FALSE(unlock->TryUnlock(true));
    EXPECT_FALSE(unlock->TryUnlockIgnoreRequirement(true));

    const struct {
        int stored;
        bool unlocked;
    } cases[] = {{0, false}, {2, false}, {1, true}};
    // Once the key exists it outweighs the default, and just 1 means unlocked: 0 and 2 both read
    // as locked although the default is true.
    for (const auto& [stored, unlocked] : cases) {
        Preferences::SetInt("UnlockableItemModule_cape-1", stored);
        EXPECT_EQ(unlock->IsUnlocked(), unlocked) << stored;
    }

    // The reset removes the key instead of writing the default into it, so a later change of the
    // authored default would take effect.
    unlock->ResetUnlockToDefault();
    EXPECT_FALSE(Preferences::HasKey("UnlockableItemModule_cape-1"));
    EXPECT_TRUE(unlock->IsUnlocked());
    EXPECT_EQ(told, 0);
}

TEST_F(ProgressModulesTest, AnItemWithoutATreeUnlocksAndTellsOnlyWhenAsked) {
    const auto item =
        game.Author<ItemSO>("cape", "ItemSO: {guid: cape-1, itemModules: [UnlockableItemModule]}");
    const auto unlock = item->GetModule<UnlockableItemModule>();
    int told = 0;
    Count(unlock->onItemUnlocked, told);

    EXPECT_TRUE(unlock->IsMeetRequirements());
    EXPECT_TRUE(unlock->GetUnlockRequirements().empty());
    // The argument decides whether listeners hear of it: with false the 1 is stored but the
    // counter stays at 0.
    EXPECT_TRUE(unlock->TryUnlock(false));
    EXPECT_EQ(Preferences::GetInt("UnlockableItemModule_cape-1"), 1);
    EXPECT_EQ(told, 0);

    // Needed before the second unlock, because unlocking an item that is already unlocked returns
    // false and tells nobody.
    unlock->ResetUnlockToDefault();
    EXPECT_TRUE(unlock->TryUnlockIgnoreRequirement(true));
    EXPECT_EQ(told, 1);
}

TEST_F(ProgressModulesTest, AnUnmetTreeKeepsTheItemLocked) {
    const auto item = game.Author<ItemSO>("cape", R"(
        ItemSO:
          itemModules:
            - UnlockableItemModule: {unlockRequirementTree: {Requirement_RewardedAd: {requiredRewardedAd: 2, itemSO: cape}}}
    )");
    const auto unlock = item->GetModule<UnlockableItemModule>();

    // Two ads are required and none has been watched, so the tree is unmet and TryUnlock refuses.
    EXPECT_FALSE(unlock->IsAbleToUnlock());
    EXPECT_FALSE(unlock->TryUnlock(true));
    EXPECT_FALSE(unlock->IsUnlocked());
}

TEST_F(ProgressModulesTest, CardsAreStoredAsGivenAndTheBadgeTellsOnlyOfAChange) {
    const auto item = game.Author<ItemSO>("cape", R"(
        ItemSO: {guid: cape-1, itemModules: [CardItemModule, NewItemModule: {defaultIsNew: true}]}
    )");
    const auto cards = item->GetModule<CardItemModule>();
    const auto badge = item->GetModule<NewItemModule>();
    int cardsTold = 0;
    int badgeTold = 0;
    Count(cards->onNumOfCardsChanged, cardsTold);
    Count(badge->onNewStateChanged, badgeTold);

    EXPECT_EQ(cards->NumOfCards(), 0);
    // The count is set, not added to: after -4 and then 7 it is 7, not 3. Only the first call asks
    // to tell, hence one notification.
    cards->UpdateNumOfCards(-4, true);
    cards->UpdateNumOfCards(7, false);
    EXPECT_EQ(cards->NumOfCards(), 7);
    EXPECT_EQ(cardsTold, 1);

    EXPECT_TRUE(badge->IsNew());
    // The default is already true, so this is no change and nobody is told, yet the key is
    // written. The fallback of -1 below would show up if it were not.
    badge->SetIsNew(true);
    EXPECT_EQ(Preferences::GetInt("NewItemModule_cape-1", -1), 1) << "written even when unchanged";
    EXPECT_EQ(badgeTold, 0);
    badge->SetIsNew(false);
    // The second call repeats the state of the first, so the counter stops at 1.
    badge->SetIsNew(false);
    EXPECT_FALSE(badge->IsNew());
    EXPECT_EQ(badgeTold, 1);

    // As with unlocks, a stored number other than 1 reads as false, whatever the default says.
    Preferences::SetInt("NewItemModule_cape-1", 3);
    EXPECT_FALSE(badge->IsNew());
}
