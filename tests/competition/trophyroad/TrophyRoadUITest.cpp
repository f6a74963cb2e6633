/*
 * Drives the road's screen through its open and close events and checks section fills, scrolling,
 * the pointer and the dark layers of locked arenas. The screen needs frames to build its sections
 * before it can show them. Each opening compares the medals with those of the last one: a
 * difference is animated, and none is shown as it stands. Claims hide the screen for the pack
 * opening, whose end brings it back. Waits in the tests are there to let the animations finish, or
 * to catch them halfway.
 */
#include "competition/trophyroad/TrophyRoadUI.h"

#include <gtest/gtest.h>

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadFixture.h"
#include "competition/trophyroad/TrophyRoadPointerUI.h"
#include "core/events/GameEventHandler.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "meta/unpack/UnpackEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::PvP::TrophyRoad::TrophyRoadArenaSectionUI;
using VantorGames::PvP::TrophyRoad::TrophyRoadPointerUI;
using VantorGames::PvP::TrophyRoad::TrophyRoadUI;

namespace {

/// The road's screen over the fixture's road: Yard's section is 500 high, Depot's 400 above it, Harbour's 200
/// at the top, in a viewport 1000 high.
class TrophyRoadUITest : public TrophyRoadFixture {
protected:
    // The screen's description names road-test/section as its prefab, so the template has to be
    // written before a screen is spawned.
    TrophyRoadUITest() { WriteSectionTemplate(); }

    /// Spawned and built, its first frame and the build's one run.
    Ref<TrophyRoadUI> SpawnScreen() {
        const auto screen = SpawnUnbuiltScreen();
        game.Step(2);
        return screen;
    }

    // Returns before a frame has run, so there are no sections yet. The canvas group starts hidden
    // and not interactable, which means that anything visible later is the screen's own doing.
    Ref<TrophyRoadUI> SpawnUnbuiltScreen() {
        LoadedRoad();
        return game.Spawn<TrophyRoadUI>(R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler]
            children:
              - name: Road
                rect: stretch
                components:
                  - CanvasGroup: {alpha: 0, interactable: false, blocksRaycasts: false}
                  - TrophyRoadUI:
                      trophyRoadSO: road-test/road
                      canvasGroup: .
                      arenaSectionUIPrefab: road-test/section
                      scrollRect: Viewport
                      scrollViewContent: Content
                      pointerUI: Pointer
                children:
                  - name: Viewport
                    rect: {anchor: bottom, size: [800, 1000]}
                    components: [ScrollView: {content: Content, inertia: false}]
                    children: [{name: Content, rect: {anchor: bottom, size: [800, 0]}}]
                  - {name: Pointer, rect: {}, components: [TrophyRoadPointerUI: {trophyRoadSO: road-test/road}]}
        )");
    }

    static void Open() { GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadOpened); }
    static void Close() { GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed); }

    // Ordered from the bottom of the road up: Yard, Depot, Harbour.
    static std::vector<Ref<TrophyRoadArenaSectionUI>> Sections(Ref<TrophyRoadUI> screen) {
        return screen->GetObject()
            ->Find("Viewport/Content")
            ->GetComponentsInChildren<TrophyRoadArenaSectionUI>();
    }
    // The height of the named fill. An empty one is 100 high, a full one as high as its section.
    static float Fill(Ref<TrophyRoadArenaSectionUI> section, std::string_view fill) {
        return section->GetObject()->Find(fill)->GetRectTransform()->Size().y;
    }
    // Asks for full alpha, so a screen halfway through a fade would not count as visible.
    static bool IsVisible(Ref<TrophyRoadUI> screen) {
        return screen->GetComponent<CanvasGroup>()->Alpha() == 1;
    }
    static Ref<TrophyRoadPointerUI> Pointer(Ref<TrophyRoadUI> screen) {
        return screen->GetObject()->GetComponentInChildren<TrophyRoadPointerUI>();
    }
};

}  // namespace

TEST_F(TrophyRoadUITest, TheFirstOpeningShowsTheMedalsAsTheyAreAndPointsAtTheFirstSectionNotFull) {
    SetMedals(60);
    const auto screen = SpawnScreen();
    const auto sections = Sections(screen);
    ASSERT_EQ(sections.size(), 3u);
    // Each section begins where the one below ends: 500, then 500 + 400 = 900. Harbour's 200
    // brings the content to 1100.
    EXPECT_EQ(sections[1]->PosY(), 500);
    EXPECT_EQ(sections[2]->PosY(), 900);
    EXPECT_EQ(screen->GetObject()->Find("Viewport/Content")->GetRectTransform()->Size().y, 1100);
    EXPECT_FALSE(IsVisible(screen));

    // Closing a road that was never opened must not disturb the first opening.
    Close();
    Open();
    EXPECT_TRUE(IsVisible(screen));
    EXPECT_TRUE(screen->GetComponent<CanvasGroup>()->IsInteractable());
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(sections[0]->PointerAnchor()));
    EXPECT_TRUE(screen->GetObject()->Find("Viewport")->GetComponent<ScrollView>()->HasInertia());
    // Scrolled so that the current medals (Yard's fill at 60 medals, 333 up) sit in the viewport's middle.
    EXPECT_NEAR(screen->GetObject()->Find("Viewport/Content")->GetRectTransform()->AnchoredPosition().y,
                1000 - (100 + 100 + 100 + 100.0f / 3 + 500), 0.01f);

    // Opening an open road again changes neither the fill nor the target; the wait lets the
    // pointer grow to full size.
    Open();
    game.Wait(3);
    EXPECT_FLOAT_EQ(Fill(sections[0], "Current"), 1000.0f / 3);
    EXPECT_EQ(Pointer(screen)->GetTransform()->LocalScale(), Vector3(1));

    Close();
    EXPECT_FALSE(IsVisible(screen));
    EXPECT_FALSE(screen->GetObject()->Find("Viewport")->GetComponent<ScrollView>()->HasInertia());
}

TEST_F(TrophyRoadUITest, MedalsWonSinceTheLastOpeningFillTheSectionsBottomUpHighestFirst) {
    const auto screen = SpawnScreen();
    const auto sections = Sections(screen);
    // Opened and closed with no medals, which makes zero the starting point for the next
    // animation.
    Open();
    Close();
    SetMedals(200);

    Open();
    // Input is held back until the fills have arrived.
    EXPECT_FALSE(screen->GetComponent<CanvasGroup>()->IsInteractable());
    game.Wait(0.5f);
    // Half a second in, just Yard's highest fill has moved. Depot's waits for Yard to be full, and
    // the current fills wait for the highest ones.
    EXPECT_GT(Fill(sections[0], "Highest"), 100);
    EXPECT_EQ(Fill(sections[1], "Highest"), 100);
    EXPECT_EQ(Fill(sections[0], "Current"), 100);

    game.Wait(10);
    EXPECT_EQ(Fill(sections[0], "Highest"), 500);
    // 200 medals lie past Depot's first milestone, at 150, and halfway to its second: 100 + 100 +
    // 50 = 250.
    EXPECT_FLOAT_EQ(Fill(sections[1], "Highest"), 250);
    EXPECT_FLOAT_EQ(Fill(sections[1], "Current"), 250);
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(sections[1]->PointerAnchor()));
    EXPECT_TRUE(screen->GetComponent<CanvasGroup>()->IsInteractable());
}

TEST_F(TrophyRoadUITest, AScreenBuiltLaterInTheRunAnimatesFromTheLastOpeningOfAnEarlierOne) {
    const auto earlier = SpawnScreen();
    Open();
    Close();
    // The component sits on a child of the spawned object, so the parent is destroyed to remove
    // the whole screen.
    Destroy(earlier->GetObject()->Parent());
    SetMedals(200);

    const auto screen = SpawnScreen();
    const auto sections = Sections(screen);
    // Built with 200 medals held, yet it shows the zero of the last opening. That memory has to
    // outlive the screen, or there would be nothing to animate from.
    EXPECT_EQ(Fill(sections[0], "Highest"), 100);
    Open();
    game.Wait(10);
    EXPECT_EQ(Fill(sections[0], "Highest"), 500);
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(sections[1]->PointerAnchor()));
}

TEST_F(TrophyRoadUITest, MedalsLostSinceTheLastOpeningEmptyTheSectionsTopDown) {
    SetMedals(200);
    const auto screen = SpawnScreen();
    const auto sections = Sections(screen);
    Open();
    Close();
    SetMedals(40);

    Open();
    game.Wait(0.5f);
    // Depot drains first; Yard stays full until Depot is empty.
    EXPECT_LT(Fill(sections[1], "Current"), 250);
    EXPECT_EQ(Fill(sections[0], "Current"), 500);

    game.Wait(3);
    // 40 medals are past the first milestone and two thirds of the way to the second: 100 + 100 +
    // 66.7 = 266.7. The highest fill keeps the 200 medals once held.
    EXPECT_FLOAT_EQ(Fill(sections[0], "Current"), 800.0f / 3);
    EXPECT_EQ(Fill(sections[1], "Current"), 100);
    EXPECT_FLOAT_EQ(Fill(sections[1], "Highest"), 250);
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(sections[0]->PointerAnchor()));
}

TEST_F(TrophyRoadUITest, WithEverySectionFullTheLastOneIsCurrent) {
    SetMedals(5000);
    const auto screen = SpawnScreen();
    Open();
    // The pointer looks for the first section that is not full. Here there is none, so it falls
    // back to the last.
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(Sections(screen)[2]->PointerAnchor()));
}

TEST_F(TrophyRoadUITest, AnArenaOpenedAfterTheBuildShowsOpenAtOnceOrAsItsFillReachesIt) {
    const auto isDark = [](Ref<TrophyRoadArenaSectionUI> section) {
        return section->GetObject()->Find("Dark")->GetComponent<Image>()->IsEnabled();
    };

    // The sections are built before the scene's hook unlocks Depot; on the first opening no fill moves.
    SetMedals(120);
    const auto screen = SpawnScreen();
    const auto depot = Sections(screen)[1];
    ASSERT_TRUE(isDark(depot));
    // Unlocks Depot after its section was built dark, so the opening has to look at the arenas
    // again.
    Road()->TryUnlockingArenas();
    Open();
    EXPECT_FALSE(isDark(depot));
    EXPECT_TRUE(isDark(Sections(screen)[2])) << "Harbour is still locked";

    // Harbour opens while the road is closed, and its fill moves at the next opening: its dark layer waits
    // for the fill.
    Close();
    SetMedals(320);
    Road()->TryUnlockingArenas();
    Open();
    EXPECT_TRUE(isDark(Sections(screen)[2]));
    game.Wait(10);
    EXPECT_FALSE(isDark(Sections(screen)[2]));
}

TEST_F(TrophyRoadUITest, AnOpeningBeforeTheSectionsAreBuiltWaitsForThem) {
    const auto screen = SpawnUnbuiltScreen();
    // The request is remembered rather than dropped, and carried out once the sections exist.
    Open();
    EXPECT_FALSE(IsVisible(screen));

    game.Step(2);
    EXPECT_TRUE(IsVisible(screen));
    EXPECT_EQ(Pointer(screen)->Anchor(), Ref<Transform>(Sections(screen)[0]->PointerAnchor()));
}

TEST_F(TrophyRoadUITest, AClaimStepsAsideForThePackOpeningAndTheRoadOpensAgainWhenItEnds) {
    SetMedals(30);
    const auto screen = SpawnScreen();
    Open();
    game.Wait(1);

    EXPECT_TRUE(MilestoneAt(0)->TryClaimCards(TrophyRoadSO::Cards{}));
    // The claim raises the start of the pack opening, and the road hides in response. No pack
    // opening exists in this scene, so the test raises its end by hand.
    EXPECT_FALSE(IsVisible(screen));
    game.Wait(1);
    EXPECT_EQ(Pointer(screen)->GetTransform()->LocalScale(), Vector3(0));

    GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
    EXPECT_TRUE(IsVisible(screen));
    game.Wait(1);
    EXPECT_EQ(Pointer(screen)->GetTransform()->LocalScale(), Vector3(1));

    // Once the road is closed, the end of some other opening leaves it closed.
    Close();
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone);
    EXPECT_FALSE(IsVisible(screen));
}

TEST_F(TrophyRoadUITest, AnExpandedTabScrollsToTheTopOfItsSectionAndHoldsTheScrollStill) {
    const auto screen = SpawnScreen();
    Open();
    const auto depot = Sections(screen)[1];
    const auto viewport = screen->GetObject()->Find("Viewport");

    depot->Expand();
    EXPECT_FALSE(viewport->GetComponent<ScrollView>()->HasInertia());
    // Depot's section ends at 500 + 400 = 900. Moving the content up by 100 puts that edge at the
    // viewport's top, 1000.
    EXPECT_EQ(viewport->Find("Content")->GetRectTransform()->AnchoredPosition().y, 1000 - 900);

    depot->Shrink();
    EXPECT_TRUE(viewport->GetComponent<ScrollView>()->HasInertia());
    // Closes with a tab still expanded: the tab must go back to its narrow width, and inertia must
    // stay off although a tab that shrinks turns it on.
    depot->Expand();
    Close();
    EXPECT_FALSE(viewport->GetComponent<ScrollView>()->HasInertia());
    EXPECT_EQ(depot->GetObject()->Find("Tab")->GetRectTransform()->Size().x, 200);
}

TEST_F(TrophyRoadUITest, AClaimWithNothingToShowOpensTheRoadAgainAtOnce) {
    // Puts a real pack opening in the scene, so the end of the unpacking is not raised by the
    // test.
    game.Spawn("components: [OpenPackAnimationSM]");
    SetMedals(30);
    const auto screen = SpawnScreen();
    Open();
    game.Wait(1);

    EXPECT_TRUE(MilestoneAt(0)->TryClaimCards(TrophyRoadSO::Cards{}));
    // No frame runs between the claim and this check, so the end of the pack opening has arrived
    // before the claim returns.
    EXPECT_TRUE(IsVisible(screen));
    game.Wait(1);
    EXPECT_EQ(Pointer(screen)->GetTransform()->LocalScale(), Vector3(1));
}
