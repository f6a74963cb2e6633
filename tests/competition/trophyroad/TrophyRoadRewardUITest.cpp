/*
 * Checks the view of a single milestone's reward: the cards it builds, its locked, claimable and
 * claimed looks, the claim itself and the tutorial hand. The constructor writes small card and
 * reward templates and a road of its own, "chest-road", and SpawnReward sets up a view for one of
 * that road's milestones. Whether the milestone is open depends on what the test did before,
 * usually SetMedals and then LoadedRoad. Looks are reached through tweens, so the tests step the
 * game before they read scales and colours.
 */
#include "competition/trophyroad/TrophyRoadRewardUI.h"

#include <gmock/gmock.h>

#include "competition/trophyroad/TrophyRoadFixture.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/BusLog.h"
#include "meta/unpack/UnpackEventCode.h"

using namespace Engine;
using testing::ElementsAre;
using VantorGames::PvP::TrophyRoad::TrophyRoadRewardUI;

namespace {

// Has to match lockedCardColor in the reward template below.
const Color lockedCardColor = Color::FromHex("#808080").value();

/// A reward view on a canvas, over the fixture's road. Its card views are ShownCards whose picture is
/// tinted, and whose title carries an icon that is not.
class TrophyRoadRewardUITest : public TrophyRoadFixture {
protected:
    TrophyRoadRewardUITest() {
        game.Write("templates/road-test/card.yaml", R"(
            name: Card
            rect: {}
            components: [Image: {sprite: art/ui/card.svg}, ShownCard]
            children:
              - {name: Picture, rect: {}, components: [Image: {sprite: art/ui/badge.svg}]}
              - name: Title
                rect: {}
                components: [Text]
                children: [{name: Icon, rect: {}, components: [Image: {sprite: art/ui/badge.svg}]}]
        )");
        // Both backgrounds start inactive, so the one found active was picked by the view from the
        // item's rarity.
        game.Write("templates/road-test/rarity-card.yaml", R"(
            name: RarityCard
            rect: {}
            components:
              - RandomCardUI:
                  rarityBackgroundMappings: [{rarity: Rare, backgroundImage: Rare}, {rarity: Epic, backgroundImage: Epic}]
                  amountText: Amount
            children:
              - {name: Rare, rect: {}, active: false, components: [Image: {sprite: art/ui/card.svg}]}
              - {name: Epic, rect: {}, active: false, components: [Image: {sprite: art/ui/card.svg}]}
              - {name: Amount, rect: {}, components: [Text]}
        )");
        game.Write("templates/road-test/hand.yaml", "{name: Hand, rect: {}, components: [Animator]}");
        // This stored flag is what pPrefFTUEClaimReward points to in the reward template.
        game.Write("assets/road-test/hand-shown.yaml", "PPrefBoolVariable: {key: roadTestHandShown}");
        // Each state has a background colour of its own, so one colour tells them apart: black is
        // locked, white is claimable and green is claimed. The left part has black, red and blue.
        // The two card anchors are inactive bases, each in its own row, and CardsOn counts the
        // active anchors beside them. Check starts inactive and is switched on by a claim.
        game.Write("templates/road-test/reward.yaml", R"(
            name: Reward
            rect: {size: [600, 200]}
            components:
              - CanvasGroup
              - TrophyRoadRewardUI:
                  backgroundImage: Background
                  leftBackgroundImage: Left
                  lockImage: Lock
                  claimText: ClaimLabel
                  canvasGroup: .
                  checkImage: Check
                  lockedColorsSetup: {backgroundColor: "#000000", leftColor: "#000000"}
                  unlockedColorsSetup: {backgroundColor: "#FFFFFF", leftColor: "#FF0000"}
                  claimedColorsSetup: {backgroundColor: "#00FF00", leftColor: "#0000FF"}
                  cardControllerPrefab: road-test/card
                  randomCardPrefab: road-test/rarity-card
                  cardScale: 0.5
                  leftCardAnchorBase: LeftAnchor
                  rightCardAnchorBase: RightAnchor
                  lockedCardColor: "#808080"
                  updateUIAnimDuration: 0.5
                  pPrefFTUEClaimReward: road-test/hand-shown
                  tutorialHandPrefab: road-test/hand
                  handContainer: HandPlace
            children:
              - {name: Background, rect: stretch, components: [Image]}
              - {name: Left, rect: stretch, components: [Image]}
              - {name: Lock, rect: {}, components: [Image]}
              - {name: ClaimLabel, rect: {}, components: [Text: {text: CLAIM}]}
              - {name: Check, rect: {}, active: false, components: [Image]}
              - {name: LeftRow, rect: {}, children: [{name: LeftAnchor, rect: {}, active: false}]}
              - {name: RightRow, rect: {}, children: [{name: RightAnchor, rect: {}, active: false}]}
              - {name: HandPlace, rect: {}}
        )");
        // Coins and gems, two cards of a crew member, and two items that no card stands for.
        WriteCrewMember("knight");
        // The tokens carry a rarity but no CardItemModule, unlike the crew member, so they end up
        // as rarity cards.
        game.Write("assets/road-test/epic-token.yaml",
                   "ItemSO: {itemModules: [RarityItemModule: {rarityType: Epic}]}");
        game.Write("assets/road-test/rare-token.yaml",
                   "ItemSO: {itemModules: [RarityItemModule: {rarityType: Rare}]}");
        // The values 2.5 and 3.5 lie exactly halfway between whole numbers on purpose: they make
        // the rounding of the amount text visible.
        game.Write("assets/road-test/chest.yaml", R"(
            ShopProductSO:
              currencyItems: {Standard: {value: 100}, Premium: {value: 5}}
              generalItems: {road-test/knight: {value: 2}, road-test/epic-token: {value: 2.5}, road-test/rare-token: {value: 3.5}}
        )");
        // With a single section, an index given to SpawnReward is simply the place in this list: 0
        // asks for 10 medals and holds the chest, 1 asks for 20 and 2 for 40, both with coins.
        WriteRoad("chest-road",
                  {"yard: [{requiredAmount: 10, reward: road-test/chest}, {requiredAmount: 20, reward: "
                   "road-test/coins}, {requiredAmount: 40, reward: road-test/coins}]"});
        SpawnCardFactory();
    }

    void WriteCrewMember(const std::string& name) {
        game.Write("assets/road-test/" + name + ".yaml",
                   "GachaItemSO: {guid: rt-" + name + ", itemModules: [NameItemModule: {displayName: " +
                       name + "}, RarityItemModule: {rarityType: Rare}, CardItemModule]}");
    }

    // Builds a canvas of its own on each call, so a test can keep several views at once. It does
    // not load the road; medals and loading must be dealt with first if the milestone is to be
    // open.
    Ref<TrophyRoadRewardUI> SpawnReward(int milestone) {
        const auto canvas = game.Spawn(R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler]
            children: [{from: road-test/reward}]
        )");
        const auto reward = canvas->GetComponentInChildren<TrophyRoadRewardUI>();
        reward->Setup(MilestoneAt(milestone, "chest-road"));
        // The look is reached at the next tween update, and the rest one frame later.
        game.Step(2);
        return reward;
    }

    static Ref<SceneObject> Part(Ref<TrophyRoadRewardUI> reward, std::string_view path) {
        return reward->GetObject()->Find(path);
    }

    /// The card views under each anchor of a side, in order; none for an empty anchor.
    static std::vector<Ref<SceneObject>> CardsOn(Ref<TrophyRoadRewardUI> reward, std::string_view side) {
        std::vector<Ref<SceneObject>> cards;
        for (const Ref<SceneObject>& anchor : Part(reward, side)->Children()) {
            // An inactive child is the base anchor and does not count. An active anchor without a
            // card adds a null entry, so the size of the result is the number of anchors and not
            // of cards.
            if (anchor->IsActive()) {
                cards.push_back(anchor->ChildCount() > 0 ? anchor->Child(0) : nullptr);
            }
        }
        return cards;
    }

    // Reads only x, which is enough as long as the view scales evenly.
    static float ScaleOf(Ref<SceneObject> object) { return object->GetTransform()->LocalScale().x; }
    static Color ColorOf(Ref<SceneObject> object) { return object->GetComponent<Image>()->GetColor(); }
    static bool IsInteractable(Ref<TrophyRoadRewardUI> reward) {
        return reward->GetComponent<CanvasGroup>()->IsInteractable();
    }
};

}  // namespace

TEST_F(TrophyRoadRewardUITest, ShowsACardForEachGroupOfCardsAndARarityCardForEachItemThatNoCardShows) {
    const auto reward = SpawnReward(0);

    const auto cards = CardsOn(reward, "LeftRow");
    // The five are coins, gems, the crew member, the epic token and the rare token. The right row
    // has as many anchors, still empty, to receive the cards after a claim.
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(CardsOn(reward, "RightRow").size(), 5u);
    std::vector<int> amounts;
    for (int index = 0; index < 3; ++index) {
        const auto card = cards[index]->GetComponent<ShownCard>();
        ASSERT_TRUE(card) << index;
        EXPECT_TRUE(card->inSummary);
        amounts.push_back(card->group.cardsAmount);
        EXPECT_EQ(ScaleOf(cards[index]), 0.5f);
    }
    // Each currency makes one card whatever its value, so 100 coins count as 1, while the crew
    // member's value of 2 makes a group of two cards.
    EXPECT_THAT(amounts, ElementsAre(1, 1, 2));
    // Halves go to the even neighbour: 2.5 becomes x2 and, further down, 3.5 becomes x4. Cutting
    // off the fraction would give x3 for the second, and rounding halves up would give x3 for the
    // first.
    EXPECT_EQ(cards[3]->Find("Amount")->GetComponent<TextGraphic>()->GetText(), "x2");
    EXPECT_TRUE(cards[3]->Find("Epic")->IsActive());
    EXPECT_EQ(cards[4]->Find("Amount")->GetComponent<TextGraphic>()->GetText(), "x4");
    EXPECT_TRUE(cards[4]->Find("Rare")->IsActive());
    EXPECT_FALSE(cards[4]->Find("Epic")->IsActive());
}

TEST_F(TrophyRoadRewardUITest, ALockedRewardIsGreyAndShutAndAClaimableOneOpenWithItsLabel) {
    const auto locked = SpawnReward(1);
    EXPECT_EQ(ScaleOf(Part(locked, "Lock")), 1);
    EXPECT_EQ(ScaleOf(Part(locked, "ClaimLabel")), 0);
    EXPECT_EQ(ColorOf(Part(locked, "Background")), Color::Black());
    EXPECT_EQ(ColorOf(CardsOn(locked, "LeftRow")[0]->Find("Picture")), lockedCardColor);
    EXPECT_FALSE(IsInteractable(locked));

    // Thirty medals pass the 20 that milestone 1 asks for, and loading the road afterwards opens
    // it. A new view is spawned because the earlier one was set up while the milestone was locked.
    SetMedals(30);
    LoadedRoad("chest-road");
    const auto claimable = SpawnReward(1);
    const auto card = CardsOn(claimable, "LeftRow")[0];
    EXPECT_EQ(ScaleOf(Part(claimable, "Lock")), 0);
    EXPECT_EQ(ScaleOf(Part(claimable, "ClaimLabel")), 1);
    EXPECT_EQ(ColorOf(Part(claimable, "Left")), (Color{1, 0, 0, 1}));
    // White leaves a sprite's own colours unchanged, so this stands for a card without tint.
    EXPECT_EQ(ColorOf(card), Color::White());
    EXPECT_EQ(ColorOf(card->Find("Picture")), Color::White());
    EXPECT_EQ(ColorOf(card->Find("Title/Icon")), Color::White());
    EXPECT_TRUE(IsInteractable(claimable));
    EXPECT_FALSE(Part(claimable, "Check")->IsActive());
}

TEST_F(TrophyRoadRewardUITest, AClaimGrantsTheVeryCardsShownAndThenMovesThemRightUnderACheckMark) {
    // Exactly the amount that milestone 0 asks for, so reaching the requirement is enough and it
    // need not be passed.
    SetMedals(10);
    LoadedRoad("chest-road");
    const auto reward = SpawnReward(0);
    // Has to exist before the claim, as it records the unpack events raised from then on.
    const BusLog unpacks(UnpackEventCode::OnUnpackStart);
    std::vector<std::shared_ptr<GachaSystem::Core::GachaCard>> shown;
    for (const auto& card : CardsOn(reward, "LeftRow")) {
        // The two rarity cards have no ShownCard, so only three cards are collected: coins, gems
        // and the crew member's group.
        if (const auto view = card->GetComponent<ShownCard>()) {
            shown.push_back(view->group.representativeCard);
        }
    }

    reward->Claim();
    // The second claim must do nothing; a single raise is expected below.
    reward->Claim();
    game.Step(2);

    ASSERT_EQ(unpacks.raises.size(), 1u);
    const auto granted = unpacks.raises[0][0].Get<TrophyRoadSO::Cards>();
    // Coins and gems give one card each and the crew member two, which makes 4. The tokens add
    // none.
    ASSERT_EQ(granted.size(), 4u);
    // Compares pointers, so the granted cards must be the same objects that were shown and not
    // merely equal ones.
    EXPECT_THAT(shown, ElementsAre(granted[0], granted[1], granted[2]));
    // The group shows one representative for both crew cards, so the second can only be compared
    // by its text.
    EXPECT_EQ(granted[3]->ToString(), granted[2]->ToString());
    EXPECT_TRUE(Part(reward, "Check")->IsActive());
    EXPECT_FALSE(IsInteractable(reward));
    EXPECT_EQ(ScaleOf(Part(reward, "ClaimLabel")), 0);
    EXPECT_EQ(ColorOf(Part(reward, "Background")), (Color{0, 1, 0, 1}));
    // The left anchors stay active but are now empty, so each entry is null.
    EXPECT_THAT(CardsOn(reward, "LeftRow"), testing::Each(Ref<SceneObject>()));
    for (const auto& card : CardsOn(reward, "RightRow")) {
        ASSERT_TRUE(card);
        EXPECT_EQ(ScaleOf(card), 0.5f);
    }
}

TEST_F(TrophyRoadRewardUITest, TheFirstClaimableRewardEverShownGetsTheHandUntilItIsClaimed) {
    SetMedals(30);
    LoadedRoad("chest-road");
    const auto first = SpawnReward(1);
    const auto second = SpawnReward(2);
    // The open reward at 20 medals is the first one shown, so the hand is placed in its container.
    EXPECT_EQ(Part(first, "HandPlace")->ChildCount(), 1);
    EXPECT_EQ(Part(second, "HandPlace")->ChildCount(), 0);

    first->Claim();
    game.Step(2);
    EXPECT_EQ(Part(first, "HandPlace")->ChildCount(), 0);

    game.Relaunch();
    // The constructor's factory was spawned before the relaunch, so the scene needs another before
    // cards are built again.
    SpawnCardFactory();
    LoadedRoad("chest-road");
    EXPECT_EQ(Part(SpawnReward(2), "HandPlace")->ChildCount(), 0);
}

TEST_F(TrophyRoadRewardUITest, CrossingAMilestoneAnimatesItsLookOverTheViewsDuration) {
    const auto road = LoadedRoad("chest-road");
    const auto reward = SpawnReward(1);
    // The road was loaded and the view set up while milestone 1 was still locked. The medals now
    // reach it exactly, and TryUnlockMilestones opens it without a reload, which leaves the view
    // with an old look to animate from.
    SetMedals(20);
    road->TryUnlockMilestones(false);

    reward->CRUpdateUIAnimation();
    // Fifteen steps have to end inside the 0.5 of updateUIAnimDuration, and the sixteen after them
    // past its end. The counts therefore depend on that duration and on the length of a step.
    game.Step(15);
    const float lock = ScaleOf(Part(reward, "Lock"));
    EXPECT_GT(lock, 0);
    EXPECT_LT(lock, 1);
    // The background runs from the locked black to the unlocked white, so its red part lies
    // strictly between 0 and 1 on the way.
    const Color background = ColorOf(Part(reward, "Background"));
    EXPECT_GT(background.r, 0);
    EXPECT_LT(background.r, 1);
    // The button stays shut until the change is over, although the milestone is already open.
    EXPECT_FALSE(IsInteractable(reward));

    game.Step(16);
    EXPECT_EQ(ScaleOf(Part(reward, "Lock")), 0);
    EXPECT_EQ(ScaleOf(Part(reward, "ClaimLabel")), 1);
    EXPECT_EQ(ColorOf(Part(reward, "Background")), Color::White());
    EXPECT_TRUE(IsInteractable(reward));
}

TEST_F(TrophyRoadRewardUITest, AnUnlockDuringTheChangeLeavesTheLabelAsShutAsTheButton) {
    const auto road = LoadedRoad("chest-road");
    const auto reward = SpawnReward(1);
    // Starts while the milestone is still locked, so the change is heading for the locked look.
    reward->CRUpdateUIAnimation();
    game.Step(15);

    // The unlock falls in the middle of the running change, and nothing starts a new one.
    SetMedals(20);
    road->TryUnlockMilestones(false);
    game.Step(16);

    // Label and button must agree at the end. If one followed the late unlock and the other did
    // not, the view would show a claim label on a button that cannot be pressed.
    EXPECT_EQ(ScaleOf(Part(reward, "ClaimLabel")), 0);
    EXPECT_FALSE(IsInteractable(reward));
}
