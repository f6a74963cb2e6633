#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "meta/items/NameItemModule.h"
#include "meta/unpack/AbstractPack.h"
#include "meta/unpack/OfferNewBagUI.h"
#include "meta/unpack/UnpackFixture.h"
#include "shell/ads/AdsManager.h"

using namespace Engine;
using namespace VantorGames::UnpackAnimation;
using testing::ElementsAre;
using testing::IsEmpty;
using VantorGames::Monetization::AdsLocation;

namespace {

class PackOpeningPathsTest : public UnpackFixture {
protected:
    using UnpackFixture::UnpackFixture;

    Ref<TextGraphic> Text(std::string_view name) const {
        return Find(std::string("Presentation/Ui/") + std::string(name))->GetComponent<TextGraphic>();
    }
    bool IsShown(std::string_view name) const {
        return Find(std::string("Presentation/Ui/") + std::string(name))->IsActive();
    }
    Vector3 CameraAngles() const { return controller->Camera()->GetTransform()->EulerAngles(); }
    Ref<OfferNewBagUI> OfferPanel() const {
        return Find("Presentation/Ui/Interactive")
            ->GetComponentInChildren<OfferNewBagUI>(Search::IncludeInactive);
    }

    /// Shows every remaining card of the sub-pack and taps on to its summary.
    void ShowCards(int count) {
        for (int card = 0; card < count; ++card) {
            ASSERT_TRUE(StepUntil("showing"));
            // Empties the list once the card is showing; without this, the next StepUntil would
            // match this card's entry and the next tap would come too early.
            TakeStates();
            // Just over the one second for which a showing card ignores taps.
            game.Wait(1.05f);
            Tap();
        }
        ASSERT_TRUE(StepUntil("summary"));
    }
};

/// A frame whose time adds up without rounding.
constexpr float sixteenth = 1.0f / 16;

int DropSounds(const TestGame& game) {
    return static_cast<int>(std::ranges::count_if(
        game.sound->played, [](const Sound& sound) { return sound.file.stem() == "ui-drop-box"; }));
}

/// How far the drop has come after its first sixteenth of a second, with the default ease.
constexpr float firstDropStep = 1 - (1 - 0.125f) * (1 - 0.125f);

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(PackOpeningPathsTest, AGivenPackDropsWaitsForATapAndShowsEachGroupThenItsSummary) {
    Open(std::nullopt, Packs{Pack("gold")});
    game.Step(1, sixteenth);
    EXPECT_THAT(TakeStates(), ElementsAre("preparing", "drop-bag"));
    const Ref<AbstractPack> bag = controller->PackInstance();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->PackModelObject()->IsActive());
    EXPECT_EQ(controller->UnpackUICanvasGroup()->Alpha(), 0);
    // A sixteenth of the 0.5 s drop is 0.125 of the way, which the ease turns into 1 - 0.875 *
    // 0.875 = 0.234375. The bag is then at 6 - 5 * 0.234375 = 4.828125, and the camera below at
    // -30 + 50 * 0.234375 = -18.28125 degrees.
    EXPECT_FLOAT_EQ(bag->PackTransform()->Position().y, 6 - 5 * firstDropStep) << "from the start point";
    EXPECT_LT(
        Angle(controller->Camera()->GetTransform()->Rotation(), FromEuler({-30 + 50 * firstDropStep, 0, 0})),
        0.01f);

    // Seven more frames bring the total to exactly 0.5 s, yet the state changes only on the frame
    // after that.
    game.Step(7, sixteenth);
    EXPECT_THAT(TakeStates(), IsEmpty()) << "the drop lasts half a second";
    game.Step(1, sixteenth);
    EXPECT_THAT(TakeStates(), ElementsAre("wait"));
    EXPECT_EQ(bag->PackTransform()->Position(), Vector3(0, 1, 0));
    game.Step();
    EXPECT_EQ(DropSounds(game), 1) << "the bag has landed";
    ExpectNear(CameraAngles(), {20, 0, 0});
    EXPECT_EQ(controller->UnpackUICanvasGroup()->Alpha(), 1);
    EXPECT_EQ(Text("PackName")->GetText(), "Gold Pack");
    EXPECT_EQ(Text("Free")->GetText(), "Free");
    EXPECT_TRUE(IsShown("PackName") && IsShown("Free") && IsShown("Skip") && IsShown("TapToOpen"));
    EXPECT_EQ(Text("TapToOpen")->Alpha(), 0);

    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
    EXPECT_FALSE(IsShown("PackName") || IsShown("Free") || IsShown("Skip") || IsShown("TapToOpen"));
    ASSERT_TRUE(StepUntil("showing")) << "the card arrives";
    TakeStates();
    ExpectNear(CameraAngles(), {10, 0, 0});

    game.Wait(0.9f);
    // Were this early tap remembered, the flight would start during the next wait and the tap
    // after it would end that flight, so the list would read flying, showing.
    Tap();
    EXPECT_THAT(TakeStates(), IsEmpty()) << "too early, and forgotten";
    game.Wait(0.2f);
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("showing")) << "a tap ends the flight";
    // Gold's three cards make two groups, and both have now been shown.
    EXPECT_EQ(controller->RemainingItemAmount(), 0);

    game.Wait(1.05f);
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("summary"));
    // 0.4 s falls short of the summary's 0.5 s; the further 0.15 s passes it.
    game.Wait(0.4f);
    Tap();
    EXPECT_EQ(doneCount, 0);
    game.Wait(0.15f);
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("end"));
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_FALSE(Presentation()->IsActive());
}

TEST_F(PackOpeningPathsTest, TheTapPromptFadesInOnceTheFramesBeforeHaveCoveredItsDelay) {
    Open(std::nullopt, Packs{Pack("gold")});
    ASSERT_TRUE(StepUntil("wait"));
    const Ref<TextGraphic> prompt = Text("TapToOpen");

    // Eight sixteenths add up to exactly the 0.5 s of delayToShowTapCTA, but the fade starts on
    // the following frame.
    game.Step(8, sixteenth);
    EXPECT_FALSE(Tweens::IsTweening(prompt));
    game.Step(1, sixteenth);
    EXPECT_TRUE(Tweens::IsTweening(prompt)) << "the ninth frame sees the eight before it";
    game.Wait(0.4f);
    EXPECT_EQ(prompt->Alpha(), 1);
}

TEST_F(PackOpeningPathsTest, APackNameShowsItsFirstPartAndItsSecondInTheFreeText) {
    const struct {
        const char* displayName;
        const char* name;
        std::optional<const char*> free;
    } cases[] = {
        {"Gold Pack - Free", "Gold Pack", "Free"},
        {"Gold - Big - Deal", "Gold", "Big"},
        {"Plain", "Plain", std::nullopt},
        {" - Gift", "", "Gift"},
    };
    // Only the first two parts of a name split at " - " are shown: "Gold - Big - Deal" loses
    // "Deal", and a name with no separator hides the free text.
    for (const auto& [displayName, name, free] : cases) {
        // Renames the shared asset, not a copy, so the pack opened on the next line carries the
        // new name. Each later case opens over the previous one, which is still waiting for its
        // tap.
        Pack("gold")->GetModule<NameItemModule>()->SetDisplayName(displayName);
        Open(std::nullopt, Packs{Pack("gold")});
        ASSERT_TRUE(StepUntil("wait")) << displayName;
        // Without this, the next case's StepUntil would find this case's wait and return before
        // the new texts are set.
        TakeStates();
        EXPECT_EQ(Text("PackName")->GetText(), name) << displayName;
        EXPECT_TRUE(IsShown("PackName")) << displayName;
        EXPECT_EQ(IsShown("Free"), free.has_value()) << displayName;
        if (free) {
            EXPECT_EQ(Text("Free")->GetText(), *free) << displayName;
        }
    }
}

TEST_F(PackOpeningPathsTest, SkippingShowsTheSummaryOfThatSubPackAndTheNextTapMovesOn) {
    // The loose card forms sub-pack 0, so gold is 1 and silver is 2.
    Open(Cards{Card("coin")}, Packs{Pack("gold"), Pack("silver")});
    ShowCards(1);
    game.Wait(0.6f);
    Tap();
    ASSERT_TRUE(StepUntil("wait"));
    TakeStates();
    EXPECT_EQ(controller->CurrentSubPackIndex(), 1);

    Skip();
    EXPECT_THAT(TakeStates(), ElementsAre("summary"));
    EXPECT_EQ(controller->RemainingItemAmount(), 2) << "no group counts as shown";
    EXPECT_FALSE(IsShown("Skip"));
    game.Wait(0.6f);
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("preparing"));
    EXPECT_EQ(controller->CurrentSubPackIndex(), 2);
}

class PackOpeningWithoutSkipTest : public PackOpeningPathsTest {
protected:
    // The extra content is written after the fixture's own and before the scene is spawned, so
    // this wait.yaml replaces the default one in time to be loaded.
    PackOpeningWithoutSkipTest()
        : PackOpeningPathsTest([](TestGame& game) {
              game.Write("assets/unpack-test/wait.yaml", R"(
                  WaitForOpenStateSO: {isAbleToSkip: false, transitions: [unpack-test/open, unpack-test/skip]}
              )");
          }) {}
};

TEST_F(PackOpeningWithoutSkipTest, TheSkipButtonStaysHidden) {
    Open(std::nullopt, Packs{Pack("gold")});
    ASSERT_TRUE(StepUntil("wait"));
    EXPECT_FALSE(controller->SkipBtn()->GetObject()->IsActive());
}

TEST_F(PackOpeningPathsTest, LooseCardsDropInOneByOneWithoutABag) {
    Open(Cards{Card("coin"), Card("gem")});
    game.Step();
    EXPECT_THAT(TakeStates(), ElementsAre("preparing", "dropping"));
    EXPECT_EQ(Find("Presentation/Models")->ChildCount(), 0);
    ASSERT_TRUE(StepUntil("showing"));
    game.Wait(1.05f);
    Tap();
    // Longer than the 0.3 s flight of the dropping state, so the second card is already showing
    // when the states are read.
    game.Wait(0.5f);
    EXPECT_THAT(TakeStates(), ElementsAre("showing", "dropping", "showing"));
    game.Wait(1.05f);
    Tap();
    EXPECT_THAT(TakeStates(), ElementsAre("summary"));
}

TEST_F(PackOpeningPathsTest, AnOfferedBagWaitsForItsAdOrEndsTheOpeningWhenRefused) {
    const Offers offer{{Pack("gold"), AdsLocation::RVFreeBoxIAPShop}};
    Open(std::nullopt, std::nullopt, offer);
    ASSERT_TRUE(StepUntil("offer"));
    const Ref<OfferNewBagUI> panel = OfferPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetObject()->IsActive());
    EXPECT_EQ(panel->RvButton()->Location(), AdsLocation::RVFreeBoxIAPShop);
    EXPECT_EQ(Text("PackName")->GetText(), "Gold Pack");

    panel->GetObject()->Find("NoThanks")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_THAT(TakeStates(), ElementsAre("preparing", "drop-bag", "offer", "end"));
    EXPECT_EQ(doneCount, 1);
    EXPECT_THAT(TakeGrants(), IsEmpty());

    Open(std::nullopt, std::nullopt, offer);
    ASSERT_TRUE(StepUntil("offer"));
    TakeStates();
    // The panel found in the refused opening is used again, so this click depends on the second
    // offer reusing it.
    panel->RvButton()->GetComponent<Button>()->onClick.Invoke();
    VantorGames::Monetization::AdsManager::Instance()
        ->GetObject()
        ->Find("Panels/Rewarded/Success")
        ->GetComponent<Button>()
        ->onClick.Invoke();
    // Grants follow the listed cards, not the groups, so coin appears twice.
    EXPECT_THAT(TakeGrants(), ElementsAre("coin", "coin", "gem")) << "once, for this offer only";
    EXPECT_THAT(TakeStates(), ElementsAre("flying"));
}

TEST_F(PackOpeningPathsTest, AnOfferAfterTheFirstGivenPackWaitsItsDropTimeToo) {
    Open(std::nullopt, Packs{Pack("silver")}, Offers{{Pack("gold"), AdsLocation::RVFreeBoxMainScreen}});
    ASSERT_TRUE(StepUntil("wait"));
    Tap();
    ShowCards(1);
    game.Wait(0.6f);
    Tap();
    ASSERT_TRUE(StepUntil("drop-bag"));
    // ShowCards has already dropped the first bag's entries, so the drop-bag found above belongs
    // to the offered bag; this take leaves the list ready for the end of its drop.
    TakeStates();
    game.Step(7, sixteenth);
    EXPECT_THAT(TakeStates(), IsEmpty());
    game.Step(1, sixteenth);
    EXPECT_THAT(TakeStates(), ElementsAre("offer"));
}

TEST_F(PackOpeningPathsTest, ASecondBagDropsFromTheTopAgainWithAFreshModel) {
    Open(std::nullopt, Packs{Pack("silver"), Pack("silver")});
    ASSERT_TRUE(StepUntil("wait"));
    const Ref<AbstractPack> first = controller->PackInstance();
    Skip();
    game.Wait(0.6f);
    Tap();
    game.Step(1, sixteenth);
    // The reference turns false because the first bag is destroyed when the second one comes, not
    // kept and moved back to the top.
    EXPECT_FALSE(first);
    const Ref<AbstractPack> second = controller->PackInstance();
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->PackTransform()->Position().y, 6 - 5 * firstDropStep);
}
