/*
 * Checks a view that shows the state of one item: its name and rarity, its level and cards, or
 * what it takes to unlock it. SetItem binds the view to an item and its manager, and from then on
 * the view follows the events of both, so most tests change the item through the helper or the
 * manager and read the scene without touching the view again. Binding another item or destroying
 * the view must end the old subscriptions.
 */
#include "meta/items/ItemStatusView.h"

#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "meta/items/CollectionFixture.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

namespace {

/// A status view with every part, showing one of the crew.
class ItemStatusViewTest : public testing::Test {
protected:
    ItemStatusViewTest() {
        WriteCrew(game);
        // The Rarity part serves as text and as tinted graphic, so its color is read from the
        // RichText. Fill is listed as an owned object and Needs as a locked one, so exactly one of
        // them should be shown at a time.
        view = game.Spawn<ItemStatusView>(R"(
            name: Status
            rect: {size: [600, 600]}
            components:
              - ItemStatusView:
                  nameText: Name
                  rarityText: Rarity
                  rarityGraphic: Rarity
                  rarityColors: {Epic: "#8A4FE0"}
                  levelText: Level
                  cardsText: Cards
                  cardsFill: Fill
                  upgradableMark: Ready
                  newBadge: New
                  inUseMark: InUse
                  ownedObjects: [Fill]
                  lockedObjects: [Needs]
                  unlockText: Needs
            children:
              - {name: Name, rect: stretch, components: [RichText]}
              - {name: Rarity, rect: stretch, components: [RichText]}
              - {name: Level, rect: stretch, components: [RichText: "Lv.{value}"]}
              - {name: Cards, rect: stretch, components: [RichText: "{value}"]}
              - {name: Fill, rect: stretch, components: [Image: {fill: FromLeft}]}
              - {name: Ready, rect: stretch, components: [Image]}
              - {name: New, rect: stretch, components: [Image]}
              - {name: InUse, rect: stretch, components: [Image]}
              - {name: Needs, rect: stretch, components: [RichText: "{value}"]}
        )");
    }

    std::string TextOf(const char* part) const {
        return view->GetObject()->Find(part)->GetComponent<RichText>()->GetText();
    }
    // Tells whether the part itself is switched on, which is how the view hides marks and whole
    // sections.
    bool IsShown(const char* part) const { return view->GetObject()->Find(part)->IsActive(); }
    float Fill() const { return view->GetObject()->Find("Fill")->GetComponent<Image>()->FillAmount(); }

    MetaGame game;
    Ref<ItemStatusView> view;
};

}  // namespace

TEST_F(ItemStatusViewTest, ShowsTheLevelAndCardsOfAnOwnedItemAndFollowsThem) {
    view->SetItem(Bot("Ace"), Bots());
    EXPECT_EQ(TextOf("Name"), "Ace");
    EXPECT_EQ(TextOf("Rarity"), "Epic");
    EXPECT_EQ(view->GetObject()->Find("Rarity")->GetComponent<RichText>()->GetColor(),
              Color::FromHex("#8A4FE0"));
    EXPECT_EQ(TextOf("Level"), "Lv.1");
    // No cards yet, and two are needed for level 2.
    EXPECT_EQ(TextOf("Cards"), "0/2");
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(IsShown("Ready"));
    EXPECT_TRUE(IsShown("InUse"));
    EXPECT_TRUE(IsShown("Fill"));
    EXPECT_FALSE(IsShown("Needs"));

    // Cards from anywhere show at once; enough of them mark the item as ready to level up.
    ItemSOHelper::UpdateNumOfCards(*Bot("Ace"), 1, true);
    EXPECT_EQ(TextOf("Cards"), "1/2");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // The number given is the new total, not an addition: 1 and then 3 reads 3/2, not 4/2. The
    // text shows the surplus, while the bar stops at full.
    ItemSOHelper::UpdateNumOfCards(*Bot("Ace"), 3, true);
    EXPECT_EQ(TextOf("Cards"), "3/2");
    EXPECT_EQ(Fill(), 1);
    EXPECT_TRUE(IsShown("Ready"));

    // The upgrade spends the two cards it needed, which leaves 1, and the next level asks for 4.
    // One card is not enough, so the mark goes off again.
    ASSERT_TRUE(ItemSOHelper::TryUpgrade(*Bot("Ace"), true));
    EXPECT_EQ(TextOf("Level"), "Lv.2");
    EXPECT_EQ(TextOf("Cards"), "1/4");
    EXPECT_FALSE(IsShown("Ready"));

    // At the highest level the cards no longer count.
    ASSERT_TRUE(ItemSOHelper::TryUpgradeIgnoreRequirement(*Bot("Ace"), true));
    EXPECT_EQ(TextOf("Level"), "Lv.3");
    EXPECT_EQ(TextOf("Cards"), "MAX");
    EXPECT_EQ(Fill(), 1);
    EXPECT_FALSE(IsShown("Ready"));
}

TEST_F(ItemStatusViewTest, ALockedItemSaysWhatUnlocksIt) {
    // One case for each way to unlock: coins, gems, ads with the number watched so far, and packs
    // for an item that cannot be bought directly.
    const struct {
        const char* item;
        const char* needs;
    } cases[] = {
        {"Goldie", "400<sprite name=coin>"},
        {"Jewel", "60<sprite name=gem>"},
        {"Screen", "0/3 ads"},
        {"Scout", "In packs"},
    };
    // The same view goes through all four items, so a text or mark left over from the one before
    // would show up here.
    for (const auto& [item, needs] : cases) {
        view->SetItem(Bot(item), Bots());
        EXPECT_EQ(TextOf("Needs"), needs) << item;
        EXPECT_TRUE(IsShown("Needs")) << item;
        EXPECT_FALSE(IsShown("Fill")) << item;
        EXPECT_FALSE(IsShown("InUse")) << item;
    }

    // An unlock from anywhere shows at once, and so does the badge that it brings.
    ASSERT_TRUE(ItemSOHelper::TryUnlockIgnoreRequirement(*Bot("Scout"), true, true));
    EXPECT_FALSE(IsShown("Needs"));
    EXPECT_TRUE(IsShown("Fill"));
    EXPECT_TRUE(IsShown("New"));
    ItemSOHelper::SetNewItem(*Bot("Scout"), false);
    EXPECT_FALSE(IsShown("New"));
}

TEST_F(ItemStatusViewTest, TheInUseMarkMovesWithTheItemInUseAndAShownItemIsNoLongerFollowed) {
    view->SetItem(Bot("Ace"), Bots());
    // Scout starts locked and Use would ignore it. No badge is asked for.
    ItemSOHelper::TryUnlockIgnoreRequirement(*Bot("Scout"), true, false);
    Bots()->Use(Bot("Scout"));
    // The view is still on Ace, so the mark goes off only because the manager's item in use has
    // changed.
    EXPECT_FALSE(IsShown("InUse"));

    view->SetItem(Bot("Scout"), Bots());
    EXPECT_TRUE(IsShown("InUse"));
    // Ace's cards change while the view shows Scout. A subscription left on Ace would write 2/2
    // over Scout's 0/2.
    ItemSOHelper::UpdateNumOfCards(*Bot("Ace"), 2, true);
    EXPECT_EQ(TextOf("Cards"), "0/2");

    // A view that has gone hears nothing more.
    DestroyNow(view->GetObject());
    ItemSOHelper::UpdateNumOfCards(*Bot("Scout"), 2, true);
    Bots()->Use(Bot("Ace"));
}
