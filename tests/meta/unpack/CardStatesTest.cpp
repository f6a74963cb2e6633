/*
 * Plays whole openings through the flying, dropping, showing and summary states, and checks what
 * is on screen, what was played and which states were entered. Tests steer with Open, Tap, Skip
 * and game.Wait, then read the scene and the loaded states. TakeStates hands over the states
 * gathered so far, so a call with its result ignored clears the log before the step under test.
 * Many waits sit just before or just after a timed change, so a new delay or duration in a state
 * can call for new waits here.
 */
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/BusLog.h"
#include "meta/gacha/GachaItemManagerSO.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/AbstractCardController.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/CardStatesFixture.h"
#include "meta/unpack/NewItemRecord.h"
#include "meta/unpack/ShowingCardStateSO.h"
#include "meta/unpack/SummaryStateSO.h"
#include "meta/unpack/SummaryUI.h"
#include "meta/unpack/UnpackEventCode.h"
#include "presentation/widgets/ScaleGridLayoutGroup.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using testing::ElementsAre;

namespace {

class CardStatesTest : public CardStatesFixture {
protected:
    // Compares file names without folder or extension. The count runs over everything in the
    // played list, so a test that checks it in several rounds has to clear the list itself.
    int Played(std::string_view stem) const {
        return static_cast<int>(std::ranges::count_if(
            game.sound->played, [stem](const Sound& sound) { return sound.file.stem() == stem; }));
    }

    /// Which of the showing state's four effects are shown.
    static std::vector<bool> ShownEffects() {
        std::vector<bool> shown;
        // The flags keep the order of cardFXPrefabs in showing.yaml: ordinary burst, epic burst,
        // legendary burst, grow.
        for (const Ref<ParticleSystem> effect : Showing()->CardFXList()) {
            shown.push_back(effect->GetObject()->IsActive());
        }
        return shown;
    }

    Ref<TextGraphic> Text(std::string_view name) const { return Ui(name)->GetComponent<TextGraphic>(); }

    /// Whether the bag's shadow, its meshes and its light show.
    std::vector<bool> BagBody() {
        const Ref<AbstractPack> bag = controller->PackInstance();
        std::vector<bool> shown{bag->PackShadow()->IsActive()};
        // Disabled and inactive meshes are searched too, so the length stays the same whether the
        // bag shows or not. The tests expect four flags: the shadow, two meshes and the light.
        for (const Ref<MeshRenderer> mesh :
             bag->PackModelObject()->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
            shown.push_back(mesh->IsEnabled());
        }
        shown.push_back(bag->LightFX()->GetObject()->IsActive());
        return shown;
    }

    /// Opens the packs and taps the first bag open.
    void OpenFirstBag(const Packs& packs) {
        Open(std::nullopt, packs);
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_TRUE(StepUntil("wait"));
        // Drops the states passed on the way to "wait", so that the check below sees only what the
        // tap caused.
        TakeStates();
        Tap();
        ASSERT_THAT(TakeStates(), ElementsAre("flying"));
    }

    static std::shared_ptr<GachaSystem::Core::GachaCard> Rarity(const std::string& name) {
        return Content::Load<GachaSystem::Core::GachaCard>("unpack-test/" + name)->Clone({});
    }
};

// Where an ordinary card and a new item's card come to rest. A rise starts 800 below its target,
// so at y -425 for the first and -800 for the second.
const Vector2 ordinaryPlace{0, 375};
const Vector2 middle{0, 0};

}  // namespace

TEST_F(CardStatesTest, TheFirstCardOfABagOpensItAndRisesAfterItsDelayTheNextOnesAfterTheirs) {
    const BusLog opened(UnpackEventCode::OnOpenSubPackStart);
    // Has to exist before the bag is opened, or the raise counted below would be missed.
    OpenFirstBag({Pack("gold")});
    const Ref<RectTransform> card = FlyingCard();

    EXPECT_TRUE(BagAnimator()->IsTriggerSet("FirstOpen"));
    EXPECT_EQ(BagAnimator()->GetFloat("OpenSpeed"), 1);
    EXPECT_TRUE(controller->PackInstance()->LightFX()->IsPlaying());
    ASSERT_EQ(opened.raises.size(), 1u);
    EXPECT_EQ(opened.raises[0].TryGet<SubPackInfo>(0).Get(), controller->CurrentSubPackInfo().get());
    EXPECT_TRUE(card->GetObject()->IsActive());
    EXPECT_EQ(card->AnchoredPosition(), ordinaryPlace - Vector2(0, 800));
    EXPECT_EQ(Played("ui-box-shaking"), 1);

    // Brackets the first card's delay: it has not moved after 0.35 seconds and is above -425 after
    // 0.45. The second card is still at its start after 0.65.
    game.Wait(0.35f);
    EXPECT_EQ(card->AnchoredPosition(), ordinaryPlace - Vector2(0, 800)) << "still waiting";
    EXPECT_EQ(Played("ui-open-box"), 0);
    game.Wait(0.1f);
    EXPECT_EQ(Played("ui-open-box"), 1) << "the card is on its way";
    EXPECT_GT(card->AnchoredPosition().y, -425);
    ASSERT_TRUE(StepUntil("showing", 30)) << "and arrives";
    EXPECT_EQ(card->AnchoredPosition(), ordinaryPlace);
    EXPECT_FALSE(card->GetObject()->IsActive());
    // The speed goes from 1 to 3 when the first card lands, so the bag's animation runs faster
    // from there on.
    EXPECT_EQ(BagAnimator()->GetFloat("OpenSpeed"), 3);

    TakeStates();
    TapAfterCard();
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
    EXPECT_TRUE(BagAnimator()->IsTriggerSet("Open"));
    EXPECT_EQ(opened.raises.size(), 1u) << "only the first card opens the bag";
    game.Wait(0.65f);
    EXPECT_EQ(card->AnchoredPosition(), ordinaryPlace - Vector2(0, 800)) << "a later card waits longer";
    // The card is still waiting at the bottom here, so the tap has to skip both the rest of its
    // delay and the whole rise.
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("showing")) << "a tap lands it at once";
    EXPECT_EQ(card->AnchoredPosition(), ordinaryPlace);
}

TEST_F(CardStatesTest, ShowingACardCountsItsGroupBurstsByItsRarityAndThenPromptsForATap) {
    // Only Epic and Legendary have a burst of their own; Common, Rare and Mythic share the first
    // effect. Grow stays hidden, as none of these cards is a new item.
    const struct {
        const char* rarity;
        std::vector<bool> effects;
    } cases[] = {
        {"Common", {true, false, false, false}}, {"Rare", {true, false, false, false}},
        {"Epic", {false, true, false, false}},   {"Legendary", {false, false, true, false}},
        {"Mythic", {true, false, false, false}},
    };
    Cards cards;
    for (const auto& row : cases) {
        cards.push_back(Rarity(row.rarity));
    }
    Open(cards);
    const Ref<TextGraphic> prompt = Text("TapToContinue");
    // Five different cards make five groups, so the count shown runs 4, 3, 2, 1, 0 as each card
    // comes up.
    int remaining = static_cast<int>(cards.size());
    for (const auto& [rarity, effects] : cases) {
        ASSERT_TRUE(StepUntil("showing")) << rarity;
        TakeStates();
        --remaining;
        EXPECT_EQ(controller->RemainingItemAmount(), remaining) << rarity;
        EXPECT_EQ(Text("Remaining")->GetText(), std::to_string(remaining)) << rarity;
        EXPECT_EQ(ShownEffects(), effects) << rarity;
        const Ref<AbstractCardController> view = Showing()->CardView();
        EXPECT_TRUE(view->GetObject()->IsActive() && view->IsAnimationEnded()) << rarity;
        // The drop effect of these loose cards ends at y 200, but the view itself stands at 375,
        // so its place does not come from the effect.
        EXPECT_EQ(view->GetRectTransform()->AnchoredPosition(), ordinaryPlace) << rarity;
        EXPECT_FALSE(prompt->GetObject()->IsActive()) << rarity;

        // The prompt is checked 0.9, 1.1 and 1.4 seconds after the card shows: hidden, then
        // active, then fully opaque.
        game.Wait(0.9f);
        EXPECT_FALSE(prompt->GetObject()->IsActive()) << rarity;
        game.Wait(0.2f);
        EXPECT_TRUE(prompt->GetObject()->IsActive()) << rarity;
        game.Wait(0.3f);
        EXPECT_EQ(prompt->Alpha(), 1) << rarity;
        Tap();
        EXPECT_FALSE(prompt->GetObject()->IsActive()) << rarity;
        EXPECT_FALSE(view->GetObject()->IsActive()) << rarity;
    }
    EXPECT_THAT(TakeStates(), ElementsAre("summary"));
    EXPECT_EQ(Played("ui-card-flip"), 5);
}

TEST_F(CardStatesTest, ANewItemsCardComesToTheMiddleFromAVanishingBagWithAFlashAndATwoLineTitle) {
    OpenFirstBag({Pack("crate")});
    // The opening grants its cards at once, so ace is unlocked before its card is ever shown; this
    // is what makes it a new item in this opening.
    ASSERT_TRUE(ItemSOHelper::IsUnlocked(*Item("ace"))) << "by its card, as the opening began";
    EXPECT_THAT(BagBody(), ElementsAre(false, false, false, false));
    EXPECT_EQ(FlyingCard()->AnchoredPosition(), middle - Vector2(0, 800));
    const Ref<Image> darken = Ui("Darken")->GetComponent<Image>();
    // Darkening is checked in mid-flight, because it is back to zero by the time the card is
    // showing.
    game.Wait(0.6f);
    EXPECT_GT(darken->Alpha(), 0);

    ASSERT_TRUE(StepUntil("showing"));
    TakeStates();
    EXPECT_EQ(darken->Alpha(), 0);
    const Ref<AbstractCardController> view = Showing()->CardView();
    const Ref<Image> flash = Ui("Flash")->GetComponent<Image>();
    EXPECT_EQ(view->GetRectTransform()->AnchoredPosition(), middle);
    EXPECT_FALSE(view->GetObject()->IsActive()) << "the flash comes first";
    EXPECT_TRUE(flash->GetObject()->IsActive());
    EXPECT_EQ(flash->GetTransform()->LocalScale(), Vector3(5));
    EXPECT_TRUE(Tweens::IsTweening(flash));
    EXPECT_EQ(ShownEffects(), (std::vector<bool>{false, false, false, true})) << "the grow effect";
    EXPECT_EQ(Text("NewTitle")->GetText(), "Ace");

    // The reveal runs in steps from the start of showing. After 1.05 seconds the card and its Epic
    // burst have replaced the flash stage, after 1.9 the title is opaque with its glow, and after
    // 2.5 the second line is opaque and the glow is gone.
    game.Wait(1.05f);
    EXPECT_TRUE(view->GetObject()->IsActive());
    EXPECT_EQ(ShownEffects(), (std::vector<bool>{false, true, false, false})) << "the Epic burst";
    EXPECT_FALSE(Ui("TapToContinue")->IsActive()) << "the title takes the prompt's place";
    EXPECT_TRUE(Ui("NewTitle")->IsActive() && Ui("Unlocked")->IsActive());
    // The title is already active but still transparent, so IsActive alone would not tell whether
    // it can be seen.
    EXPECT_EQ(Text("NewTitle")->Alpha(), 0);
    game.Wait(0.85f);
    EXPECT_EQ(Text("NewTitle")->Alpha(), 1);
    EXPECT_EQ(Ui("NewTitle")->GetTransform()->LocalScale(), Vector3(1));
    EXPECT_EQ(Ui("NewTitle")->ChildCount(), 1) << "its glow";
    game.Wait(0.6f);
    EXPECT_EQ(Text("Unlocked")->Alpha(), 1);
    EXPECT_EQ(Ui("NewTitle")->ChildCount(), 0) << "the glow has faded away";

    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
    EXPECT_FALSE(Ui("NewTitle")->IsActive() || Ui("Unlocked")->IsActive() || flash->GetObject()->IsActive());
    // Hiding the line also puts it back to its starting scale, so a later reveal can shrink it
    // again.
    EXPECT_EQ(Ui("Unlocked")->GetTransform()->LocalScale(), Vector3(3));
    EXPECT_THAT(BagBody(), ElementsAre(true, true, true, true)) << "an ordinary card";
    EXPECT_EQ(FlyingCard()->AnchoredPosition(), ordinaryPlace - Vector2(0, 800));
    Tap();
    // The tap lands the coin's card, and one more frame passes before its view is checked. The
    // view is the object used for ace, now moved from the middle to the ordinary place.
    game.Step();
    EXPECT_TRUE(view->GetObject()->IsActive());
    EXPECT_EQ(view->GetRectTransform()->AnchoredPosition(), ordinaryPlace);
}

TEST_F(CardStatesTest, AnItemIsNewForItsFirstCardOfTheOpeningOnly) {
    const struct {
        const char* name;
        bool isFinishedFirst;
        bool isNew;
    } cases[] = {
        {"unlocked, then opened", false, true},
        {"unlocked, and another opening done", true, false},
    };
    for (const auto& [name, isFinishedFirst, isNew] : cases) {
        // Duke is unlocked from the start, so no card can unlock it; the event is raised by hand
        // with the manager and the item.
        Quenloft::Events::GameEventHandler::Invoke(
            ItemManagementEventCode::OnItemUnlocked,
            {Content::Load<GearManagerSO>("unpack-test/crew"), Item("duke")});
        // Plays an unrelated opening to its end, which uses up the unlock: the vault opened
        // afterwards no longer treats duke as new.
        if (isFinishedFirst) {
            Open(Cards{Card("coin")});
            ASSERT_TRUE(StepUntil("showing")) << name;
            TapAfterCard();
            TapAfterSummary();
            ASSERT_TRUE(StepUntil("end")) << name;
        }
        // A vault holds coins first and duke second. The first tap below lands the coins, and the
        // next one sends duke's card on its way.
        OpenFirstBag({Pack("vault"), Pack("vault")});
        Tap();
        TapAfterCard();
        EXPECT_EQ(FlyingCard()->AnchoredPosition(),
                  NewItemRecord::CardTargetPosition(isNew) - Vector2(0, 800))
            << name;
        Tap();
        EXPECT_EQ(Ui("Flash")->IsActive(), isNew) << name;

        TapAfterCard();
        TapAfterSummary();
        ASSERT_TRUE(StepUntil("wait")) << name;
        TakeStates();
        // One tap opens the second bag and the other lands its coins, which brings duke up again
        // in the same opening.
        Tap();
        Tap();
        TapAfterCard();
        EXPECT_EQ(FlyingCard()->AnchoredPosition(), ordinaryPlace - Vector2(0, 800))
            << name << ": the second bag's card of the same item";
        Tap();
        EXPECT_FALSE(Ui("Flash")->IsActive()) << name;
        // The round stops in the middle of the second bag, so the log is emptied before the next
        // round opens something over it.
        TakeStates();
    }
}

TEST_F(CardStatesTest, LooseCardsDropToTheEffectsAuthoredPlaceAndANewBadgeDarkensBehindThem) {
    // Sets only the badge and raises no unlock, which keeps the two notions apart: the background
    // darkens, but there is no flash.
    ItemSOHelper::SetNewItem(*Item("duke"), true);
    Open(Cards{ItemCard("duke"), Card("coin")});
    game.Step();
    EXPECT_THAT(TakeStates(), ElementsAre("preparing", "dropping"));
    const Ref<RectTransform> card = DroppingCard();
    const Ref<Image> darken = Ui("Darken")->GetComponent<Image>();
    EXPECT_TRUE(card->GetObject()->IsActive());
    EXPECT_GT(card->AnchoredPosition().y, 200);
    EXPECT_TRUE(Tweens::IsTweening(darken));
    ASSERT_TRUE(StepUntil("showing", 30));
    EXPECT_EQ(card->AnchoredPosition(), Vector2(0, 200));
    EXPECT_FALSE(card->GetObject()->IsActive());
    EXPECT_EQ(darken->Alpha(), 0);
    EXPECT_FALSE(Ui("Flash")->IsActive()) << "a badge alone makes no new item's reveal";

    TakeStates();
    TapAfterCard();
    EXPECT_THAT(TakeStates(), ElementsAre("dropping"));
    // The next drop starts at 200 + 800. The coin has no badge, so nothing darkens behind it.
    EXPECT_EQ(card->AnchoredPosition(), Vector2(0, 1000));
    EXPECT_FALSE(Tweens::IsTweening(darken));
}

TEST_F(CardStatesTest, TheSummaryGridHasColumnsForItsGroupCount) {
    // In these cases up to three groups share one row, four to ten split over two, and eleven to
    // thirteen over three, with the columns rounded up. So 7 gives 4 columns, while going from 10
    // to 11 lowers them from 5 to 4. Twenty and thirty stay at 5 columns and get more rows, and
    // zero groups give zero columns.
    const struct {
        int groups, columns;
    } cases[] = {{0, 0},  {1, 1},  {3, 3},  {4, 2},  {5, 3},  {7, 4},
                 {10, 5}, {11, 4}, {12, 4}, {13, 5}, {20, 5}, {30, 5}};
    for (const auto& [groups, columns] : cases) {
        EXPECT_EQ(Summary()->CalMaxCellAmountPerRow(groups), columns) << groups;
    }
}

TEST_F(CardStatesTest, ASkippedBagOpensBehindItsSummaryWhoseRowsSitHigherTheMoreTheyAre) {
    const struct {
        int groups, columns;
        // Follows the row count, not the group count: 7 groups in 4 columns make two rows at -50,
        // while 11 in 4 and 13 in 5 both make three rows at 50.
        float y;
    } cases[] = {{1, 1, -150}, {7, 4, -50}, {11, 4, 50}, {13, 5, 50}};
    for (const auto& [groups, columns, y] : cases) {
        Open(std::nullopt, Packs{Pack("big-" + std::to_string(groups))});
        ASSERT_TRUE(StepUntil("wait")) << groups;
        TakeStates();
        // Sounds pile up over the rounds, and the check below expects exactly one for this bag.
        game.sound->played.clear();
        Skip();
        ASSERT_THAT(TakeStates(), ElementsAre("summary")) << groups;
        EXPECT_TRUE(BagAnimator()->IsTriggerSet("FirstOpen")) << groups;
        EXPECT_TRUE(controller->PackInstance()->LightFX()->IsPlaying()) << groups;
        EXPECT_EQ(Played("ui-box-shaking"), 1) << groups;
        EXPECT_EQ(controller->RemainingItemAmount(), groups) << "none counts as shown";

        const Ref<SummaryUI> panel = Summary()->SummaryPanel();
        // The panel comes up between 0.75 and 0.85 seconds after the skip: the state's own delay
        // of 0.5, then the fade of the card layer.
        game.Wait(0.75f);
        EXPECT_FALSE(panel->GetObject()->IsActive()) << groups << ": the card layer fades first";
        game.Wait(0.1f);
        ASSERT_TRUE(panel->GetObject()->IsActive()) << groups;
        EXPECT_TRUE(Summary()->ContinuePrompt()->IsActive()) << groups;
        EXPECT_EQ(controller->UnpackUICanvasGroup()->Alpha(), 0) << groups;
        EXPECT_EQ(panel->Rect()->AnchoredPosition(), Vector2(0, y)) << groups;
        const auto grid = panel->GetObject()->Find("Cells")->GetComponent<ScaleGridLayoutGroup>();
        EXPECT_EQ(grid->FixedColumn(), columns) << groups;
        // The template has a single cell, so the panel has to provide the others, one for each
        // group.
        EXPECT_EQ(grid->Cells().size(), static_cast<size_t>(groups)) << groups;

        game.Wait(1.05f);
        Tap();
        EXPECT_THAT(TakeStates(), ElementsAre("end")) << groups;
        EXPECT_FALSE(panel->GetObject()->IsActive() || Summary()->ContinuePrompt()->IsActive()) << groups;
    }
}

TEST_F(CardStatesTest, ASummaryCutShortByANewOpeningNeverComesUp) {
    Open(std::nullopt, Packs{Pack("big-1")});
    ASSERT_TRUE(StepUntil("wait"));
    Skip();
    // Short enough to stay inside the summary's delay of 0.5 seconds. The full second after the
    // new opening is longer than the old summary would have needed, so a leftover timer would show
    // itself.
    game.Wait(0.2f);
    Open(Cards{Card("coin")});
    game.Wait(1);
    EXPECT_FALSE(Summary()->SummaryPanel()->GetObject()->IsActive());
    EXPECT_FALSE(Summary()->ContinuePrompt()->IsActive());
    EXPECT_EQ(controller->UnpackUICanvasGroup()->Alpha(), 1) << "the new opening's cards stay in sight";
}
