/*
 * Checks that a cloned card stands apart from its source, and that base-kind cards are grouped by
 * object, not by content. Both tests author a card from YAML through the fixture's game and copy
 * it with Clone.
 */
#include "meta/gacha/GachaCard.h"

#include <gtest/gtest.h>

#include "meta/MetaGame.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/NameItemModule.h"

using namespace Engine;
using namespace GachaSystem::Core;

namespace {

class GachaCardTest : public testing::Test {
protected:
    MetaGame game;
};

}  // namespace

TEST_F(GachaCardTest, ACloneIsAnIndependentCopyWhoseModulesAnswerForIt) {
    const auto original = game.Author<GachaCard>("coin card", R"(
        GachaCard: {guid: coin-card, itemModules: [NameItemModule: {displayName: Coins}]}
    )");

    const auto copy = original->Clone({});
    // Renaming the copy before reading either name shows that the name module was copied, not
    // shared. The guid does carry over, so both cards answer to the same item ID.
    copy->GetModule<NameItemModule>()->SetDisplayName("Gems");

    EXPECT_EQ(ItemSOHelper::GetDisplayName(*original), "Coins");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*copy), "Gems");
    EXPECT_EQ(copy->GetModule<NameItemModule>()->GetItemSO(), Ref<ItemSO>(copy.get()));
    EXPECT_EQ(original->GetModule<NameItemModule>()->GetItemSO(), Ref<ItemSO>(original));
    EXPECT_EQ(ItemSOHelper::GetItemID(*copy), "coin-card");
}

TEST_F(GachaCardTest, CardsOfTheBaseKindGroupOnlyWithThemselvesOncePerOccurrence) {
    const auto card = game.Author<GachaCard>("card", "GachaCard: {}");
    const auto a = card->Clone({});
    const auto b = card->Clone({});

    // Although a and b are clones of one card, they stay apart. Groups follow first appearance and
    // repeats need not be adjacent: a, b, a, a gives a with 3, then b with 1.
    const auto groups = GachaSystemExtension::GroupDuplicate({a, b, a, a});

    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].representativeCard, a);
    EXPECT_EQ(groups[0].cardsAmount, 3);
    EXPECT_EQ(groups[1].representativeCard, b);
    EXPECT_EQ(groups[1].cardsAmount, 1);
    EXPECT_FALSE(groups[0].isBonusCard);
}
