/*
 * Checks the pointer that shows the player's medals beside the road: its pop-up, the bubble that
 * widens around the text for a while, and its way of following an anchor. SpawnPointer builds a
 * screen with the pointer and a sibling anchor, and the tests advance the game by steps or waits
 * before they read scales, sizes and positions. The expected numbers come from the template's
 * sizes and times.
 */
#include "competition/trophyroad/TrophyRoadPointerUI.h"

#include <gtest/gtest.h>

#include "competition/trophyroad/TrophyRoadFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"

using namespace Engine;
using VantorGames::PvP::TrophyRoad::TrophyRoadPointerUI;

namespace {

class TrophyRoadPointerUITest : public TrophyRoadFixture {
protected:
    Ref<TrophyRoadPointerUI> SpawnPointer() {
        const auto screen = game.Spawn(R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler]
            children:
              - {name: Anchor, rect: {anchor: bottom-left, position: [120, 340]}}
              - name: Pointer
                rect: {anchor: bottom-left}
                components:
                  - TrophyRoadPointerUI:
                      trophyRoadSO: road-test/road
                      medalsAmountText: Bubble/Medals
                      avatarMedalsAmountText: Under
                      background: Bubble
                      backgroundWrappingTextPadding: 20
                      showingTextTime: 2
                children:
                  - name: Bubble
                    rect: {anchor: left, size: [40, 50]}
                    children: [{name: Medals, rect: {anchor: left, position: [30, 0], size: [60, 40]}, components: [Text]}]
                  - {name: Under, rect: {}, components: [Text]}
        )");
        return screen->GetComponentInChildren<TrophyRoadPointerUI>();
    }

    static std::string TextOf(Ref<TrophyRoadPointerUI> pointer, std::string_view path) {
        return pointer->GetObject()->Find(path)->GetComponent<TextGraphic>()->GetText();
    }
    static Vector2 BubbleSize(Ref<TrophyRoadPointerUI> pointer) {
        return pointer->GetObject()->Find("Bubble")->GetRectTransform()->Size();
    }
};

}  // namespace

TEST_F(TrophyRoadPointerUITest, PopsUpWithTheMedalsOfNowAndWrapsThemInABubbleForAWhile) {
    SetMedals(1200);
    const auto pointer = SpawnPointer();
    // The pointer starts hidden by scale 0 and not by being inactive, so its texts are already
    // filled in.
    game.Step();
    EXPECT_EQ(pointer->GetTransform()->LocalScale(), Vector3(0));
    EXPECT_EQ(TextOf(pointer, "Under"), "1200");

    // The balance changes after the pointer has shown 1200, so Show has to bring both texts up to
    // date at once, before any frame passes.
    SetMedals(1250);
    pointer->Show(true);
    EXPECT_EQ(TextOf(pointer, "Under"), "1250");
    EXPECT_EQ(TextOf(pointer, "Bubble/Medals"), "1250");
    game.Wait(0.55f);
    EXPECT_EQ(pointer->GetTransform()->LocalScale(), Vector3(1));
    game.Wait(0.55f);
    // The width is the text's offset of 30, its own width of 60 and the padding of 20, together
    // 110. The height keeps the template's 50.
    EXPECT_FLOAT_EQ(BubbleSize(pointer).x, 110);
    EXPECT_FLOAT_EQ(BubbleSize(pointer).y, 50);

    // Once showingTextTime, here 2, has run out, the bubble is back at its template width of 40
    // and the text is fully transparent.
    game.Wait(2);
    EXPECT_FLOAT_EQ(BubbleSize(pointer).x, 40);
    EXPECT_EQ(pointer->GetObject()->Find("Bubble/Medals")->GetComponent<TextGraphic>()->Alpha(), 0);

    pointer->Hide();
    game.Wait(0.55f);
    EXPECT_EQ(pointer->GetTransform()->LocalScale(), Vector3(0));
}

TEST_F(TrophyRoadPointerUITest, FollowsItsAnchorAfterEveryFrame) {
    const auto pointer = SpawnPointer();
    const auto anchor = pointer->GetObject()->Parent()->Find("Anchor")->GetTransform();
    pointer->SetAnchor(anchor);
    // The position is taken over during a frame, so a step is needed between setting the anchor
    // and comparing.
    game.Step();
    EXPECT_EQ(pointer->GetTransform()->Position(), anchor->Position());

    // Moving the anchor without a second SetAnchor shows that its position is read anew and not
    // copied once.
    anchor->SetLocalPosition({300, 500, 0});
    game.Step();
    EXPECT_EQ(pointer->GetTransform()->Position(), anchor->Position());
}
