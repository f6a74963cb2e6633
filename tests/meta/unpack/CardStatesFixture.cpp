/*
 * Writes a small content tree of items, cards, packs, states and templates into a test game, and
 * gives tests short ways to reach the loaded states, their effects and the bag. The four writers
 * run from a callback handed to the base constructor, and the constructor body then loads the item
 * manager from what they wrote. The files point at each other by path, so a file name and the
 * references to it have to change together. The tap helpers move game time forward before they
 * tap, because a shown card and the summary hold for a minimum time.
 */
#include "meta/unpack/CardStatesFixture.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/RectTransform.h"
#include "meta/gacha/GachaItemManagerSO.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/CardDropDownStateSO.h"
#include "meta/unpack/CardFlyingUpStateSO.h"
#include "meta/unpack/ShowingCardStateSO.h"
#include "meta/unpack/SummaryStateSO.h"
#include "meta/unpack/SummaryUI.h"
#include "shell/economy/CurrencyType.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using GachaSystem::Core::GachaCard;

namespace {

// Ace's requirement tree points back at ace itself and asks for one card, so a single ace card
// unlocks it. Duke starts unlocked, so tests mark it as new by an event or a badge instead.
void WriteItems(TestGame& game) {
    game.Write("assets/unpack-test/ace.yaml", R"(
        GachaItemSO:
          guid: ace
          itemModules:
            - NameItemModule: {displayName: Ace}
            - RarityItemModule: {rarityType: Epic}
            - UnlockableItemModule:
                unlockRequirementTree: {Requirement_GachaCard: {requiredNumOfCards: 1, gachaItemSO: unpack-test/ace}}
            - CardItemModule
            - NewItemModule
    )");
    game.Write("assets/unpack-test/duke.yaml", R"(
        GachaItemSO:
          guid: duke
          itemModules:
            - NameItemModule: {displayName: Duke}
            - RarityItemModule: {rarityType: Legendary}
            - UnlockableItemModule: {defaultIsUnlocked: true}
            - CardItemModule
            - NewItemModule
    )");
    // The variable and the manager refer to each other: in-use lists crew, and crew names in-use
    // as its current item.
    game.Write("assets/unpack-test/in-use.yaml",
               "PPrefItemSOVariable: {key: unpackTestInUse, itemSOList: unpack-test/crew}");
    // All four event fields hold the same code, so by the code alone an unlock looks like a card
    // change, an upgrade or a new-state change.
    game.Write("assets/unpack-test/crew.yaml", R"(
        GearManagerSO:
          initialValue: [unpack-test/ace, unpack-test/duke]
          currentItemInUse: unpack-test/in-use
          itemUnlockedEventCode: ItemManagementEventCode.OnItemSelected
          itemCardChangedEventCode: ItemManagementEventCode.OnItemSelected
          itemUpgradedEventCode: ItemManagementEventCode.OnItemSelected
          itemNewStateChangedEventCode: ItemManagementEventCode.OnItemSelected
    )");
    const struct {
        const char* item;
        const char* name;
        const char* rarity;
    } itemCards[] = {{"ace", "Ace", "Epic"}, {"duke", "Duke", "Legendary"}};
    // Doubled braces come out of fmt as single ones. The row for ace becomes ace-card.yaml, whose
    // reward points at unpack-test/ace and whose own rarity is Epic; name and rarity are repeated
    // here, so they must follow the item above.
    for (const auto& [item, name, rarity] : itemCards) {
        game.Write(fmt::format("assets/unpack-test/{}-card.yaml", item), fmt::format(R"(
            GachaCard_GachaItem:
              itemModules:
                - GachaItemCardRewardModule: {{gachaItemSO: unpack-test/{}}}
                - NameItemModule: {{displayName: {}}}
                - MonoImageItemModule: {{thumbnailImage: art/ui/card.svg}}
                - RarityItemModule: {{rarityType: {}}}
        )",
                                                                                     item, name, rarity));
    }
    game.Write("assets/unpack-test/coins.yaml", R"(
        GachaCard_Currency:
          itemModules:
            - CurrencyRewardModule: {amount: 500}
            - NameItemModule: {displayName: Coins}
            - MonoImageItemModule: {thumbnailImage: art/ui/gift.svg}
    )");
    // Each file is named after its rarity, so a test can load the card by the rarity's name alone.
    for (const char* rarity : {"Common", "Rare", "Epic", "Legendary", "Mythic"}) {
        game.Write(fmt::format("assets/unpack-test/{}.yaml", rarity),
                   fmt::format("GachaCard: {{itemModules: [RarityItemModule: {{rarityType: {}}}]}}", rarity));
    }
}

void WritePacks(TestGame& game) {
    game.Write("assets/unpack-test/crate.yaml", R"(
        ListedPack:
          packPrefab: unpack-test/bag
          cards: [unpack-test/ace-card, unpack-test/coin, unpack-test/gem]
          itemModules: [NameItemModule: {displayName: Crate}]
    )");
    game.Write("assets/unpack-test/vault.yaml", R"(
        ListedPack:
          packPrefab: unpack-test/bag
          cards: [unpack-test/coins, unpack-test/duke-card]
          itemModules: [NameItemModule: {displayName: Vault}]
    )");
    // The list grows across the rounds and is never reset, so big-N holds the first N cards: in
    // round 3 it reads r1, r2, r3, each with its folder. Every card has its own label, which keeps
    // them from being grouped as duplicates.
    std::string cards;
    for (int card = 1; card <= 13; ++card) {
        game.Write(fmt::format("assets/unpack-test/r{}.yaml", card),
                   fmt::format("GachaCard: {{itemModules: [CountingReward: {{label: r{}}}]}}", card));
        cards += fmt::format("{}unpack-test/r{}", card > 1 ? ", " : "", card);
        game.Write(fmt::format("assets/unpack-test/big-{}.yaml", card),
                   fmt::format("ListedPack: {{packPrefab: unpack-test/bag, cards: [{}]}}", cards));
    }
}

void WriteStates(TestGame& game) {
    game.Write("assets/unpack-test/flying.yaml",
               "CardFlyingUpStateSO: {cardFXPrefab: unpack-test/card-fx, transitions: [unpack-test/flown]}");
    game.Write(
        "assets/unpack-test/dropping.yaml",
        "CardDropDownStateSO: {cardFXPrefab: unpack-test/drop-fx, transitions: [unpack-test/dropped]}");
    // The order of cardFXPrefabs matters: tests compare the effects' visibility as a list in this
    // order, with the grow effect last.
    game.Write("assets/unpack-test/showing.yaml", R"(
        ShowingCardStateSO:
          cardControllerPrefab: unpack-test/card-view
          cardFXPrefabs: [unpack-test/burst, unpack-test/epic-burst, unpack-test/legendary-burst, unpack-test/grow]
          transitions: [unpack-test/to-summary, unpack-test/to-next-flight, unpack-test/to-next-drop]
    )");
    // The row offset works together with the grid template's y of 50. Tests expect that height for
    // three rows and 100 less for each row fewer, so two rows sit at -50 and one at -150.
    game.Write("assets/unpack-test/summary.yaml", R"(
        SummaryStateSO:
          delayToShowSummary: 0.5
          yOffsetPerSummaryRow: 100
          summaryUIPrefab: unpack-test/grid
          tapToContinueCTAPrefab: unpack-test/continue
          transitions: [unpack-test/to-prepare, unpack-test/to-end]
    )");
}

void WriteTemplates(TestGame& game) {
    // The rect is pasted in as YAML text. Braces inside an argument are not parsed by fmt, so
    // callers pass a plain "{}", while those in the template itself are doubled.
    const auto effect = [&game](const std::string& name, const std::string& rect) {
        game.Write("templates/unpack-test/" + name + ".yaml", fmt::format(R"(
            name: {}
            rect: {}
            components: [ParticleSystem: {{emission: {{loop: true, rate: 10}}}}]
        )",
                                                                          name, rect));
    };
    effect("card-fx", "{}");
    // The drop ends at this authored position, so the tests' resting y of 200 and starting y of
    // 1000 both follow from it.
    effect("drop-fx", "{position: [0, 200]}");
    for (const char* burst : {"burst", "epic-burst", "legendary-burst", "grow"}) {
        effect(burst, "{}");
    }
    // The controller finds its parts by child name, so renaming Thumb, Title or Quantity means
    // changing the fields above them too. The grid template builds its cell from this same view.
    game.Write("templates/unpack-test/card-view.yaml", R"(
        name: CardView
        rect: {size: [300, 400]}
        components:
          - Image
          - CardController:
              backgroundImage: .
              thumbnailImage: Thumb
              titleText: Title
              cardQuantityText: Quantity
              backgroundColorDictionary: {Common: "#FFFFFF", Epic: "#8A4FE0", Legendary: "#FFC91F"}
        children:
          - {name: Thumb, rect: {}, components: [Image]}
          - {name: Title, rect: {}, components: [Text]}
          - {name: Quantity, rect: {}, components: [Text]}
    )");
    // Shown, the grid's object is active, which is what the summary's transitions count time by.
    game.Write("templates/unpack-test/grid.yaml", R"(
        name: Grid
        rect: {position: [0, 50]}
        components:
          - SetActiveVisibilityAnimation
          - TweeningAnimationVisibility: {tweeningVisibilityAnimation: .}
          - SummaryUI:
              visibilityControllers: [.]
              scaleGridLayoutGroup: Cells
              cellScaleAnimationCurve: 1
              cardControllers: [Cell]
        children:
          - name: Cells
            rect: stretch
            components: [ScaleGridLayoutGroup: {spacing: [200, 300]}]
            children: [{name: Cell, from: unpack-test/card-view}]
    )");
    game.Write("templates/unpack-test/continue.yaml",
               "{name: Continue, rect: {}, components: [Text: {text: Tap to continue}]}");
}

}  // namespace

// A base is constructed before this body runs, so the writers go to the base constructor and the
// crew file is there when it is loaded below.
CardStatesFixture::CardStatesFixture()
    : UnpackFixture([](TestGame& game) {
          WriteItems(game);
          WritePacks(game);
          WriteStates(game);
          WriteTemplates(game);
      }) {
    // A manager follows its items only once it is loaded.
    Content::Load<GearManagerSO>("unpack-test/crew");
}

Ref<GachaItemSO> CardStatesFixture::Item(const std::string& name) {
    return Content::Load<GachaItemSO>("unpack-test/" + name);
}

// Clones the loaded card, so that a test gets an object of its own and not the one shared through
// Content. Takes the bare item name: "ace" loads unpack-test/ace-card.
std::shared_ptr<GachaCard> CardStatesFixture::ItemCard(const std::string& item) {
    return Content::Load<GachaCard>("unpack-test/" + item + "-card")->Clone({});
}

// The amount passed to Clone stands in place of the 500 written in the file.
std::shared_ptr<GachaCard> CardStatesFixture::Coins(int amount) {
    return Content::Load<GachaCard>("unpack-test/coins")->Clone({amount, CurrencyType::Standard});
}

Ref<ShowingCardStateSO> CardStatesFixture::Showing() {
    return Content::Load<ShowingCardStateSO>("unpack-test/showing");
}

Ref<SummaryStateSO> CardStatesFixture::Summary() {
    return Content::Load<SummaryStateSO>("unpack-test/summary");
}

// The name is relative to Presentation/Ui and is simply appended, so a deeper path such as
// "NewTitle/Child" also fits.
Ref<SceneObject> CardStatesFixture::Ui(std::string_view name) const {
    return Find(std::string("Presentation/Ui/") + std::string(name));
}

// Asks the state for its effect's rect, so a test follows the very object which the state moves.
Ref<RectTransform> CardStatesFixture::FlyingCard() const {
    return Content::Load<CardFlyingUpStateSO>("unpack-test/flying")->CardFXRect();
}

Ref<RectTransform> CardStatesFixture::DroppingCard() const {
    return Content::Load<CardDropDownStateSO>("unpack-test/dropping")->CardFXRect();
}

// Null while the current sub pack has no bag, as with loose cards; callers that use the result at
// once must have a pack open.
Ref<Animator> CardStatesFixture::BagAnimator() {
    const Ref<AbstractPack> bag = controller->PackInstance();
    return bag ? bag->PackAnimator() : nullptr;
}

// Just over the one second that a card stays up: the prompt is still hidden after 0.9 seconds and
// there after 1.1.
void CardStatesFixture::TapAfterCard() {
    game.Wait(1.05f);
    Tap();
}

// Steps for at most 600 frames. If the grid never shows, the loop still ends and the tap is still
// sent, so the failure surfaces at the caller's next check. The further wait starts only with the
// grid active, since its transitions count time from then.
void CardStatesFixture::TapAfterSummary() {
    for (int frame = 0; frame < 600 && !Summary()->SummaryPanel()->GetObject()->IsActive(); ++frame) {
        game.Step();
    }
    game.Wait(1.05f);
    Tap();
}
