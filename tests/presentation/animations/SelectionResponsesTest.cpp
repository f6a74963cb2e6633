/*
 * Calls Select and Deselect on the selection responses directly and checks what each leaves
 * behind: a haptic in the game's record, an outline's colour or active state, or the scale of an
 * animated mark. The flag of Select marks a forced choice, which silences the haptic but not the
 * outline. No pointer is involved, so the components need no canvas here.
 */
#include <gtest/gtest.h>

#include "engine/base/Enum.h"
#include "engine/ui/Image.h"
#include "presentation/PresentationGame.h"
#include "presentation/animations/AnimationSelectionResponse.h"
#include "presentation/animations/HapticSelectionResponse.h"
#include "presentation/animations/OutlineImageSelectionResponse.h"
#include "presentation/animations/ScaleTweeningVisibilityAnimation.h"

using namespace Engine;

namespace {

class SelectionResponsesTest : public testing::Test, public Record {
protected:
    PresentationGame game;
};

}  // namespace

TEST_F(SelectionResponsesTest, OnlyThePlayersOwnChoiceVibrates) {
    const auto cell = game.Spawn(R"(
        rect: {size: [200, 200]}
        components:
          - Image
          - HapticSelectionResponse: {hapticType: LightImpact}
          - OutlineImageSelectionResponse: {behaviour: SetActive, outlineImage: Outline}
        children:
          - {name: Outline, rect: stretch, active: false, components: [Image]}
    )");
    // Both responses on the cell are reached through their common interface and get the same
    // forced selection, so the silent haptic and the visible outline come from one and the same
    // call.
    for (const Ref<ISelectionResponse> response : cell->GetComponents<ISelectionResponse>()) {
        response->Select(true);
    }
    EXPECT_TRUE(game.haptics->played.empty());
    EXPECT_TRUE(cell->Find("Outline")->IsActive()) << "the look answers a forced choice too";

    for (const auto [type, expected] :
         {std::pair{HapticTypes::LightImpact, "LightImpact"}, {HapticTypes::None, ""}}) {
        // The record belongs to the game and is kept over both rounds, so without this the
        // LightImpact of the first would be read again in the round for None.
        game.haptics->played.clear();
        const auto haptic = game.Spawn<HapticSelectionResponse>(
            fmt::format("components: [HapticSelectionResponse: {{hapticType: {}}}]", NameOf(type)));
        haptic->Select(false);
        haptic->Deselect();
        // None must leave the record empty, which is read here as an empty name. The check for an
        // empty record comes first because there would be no first entry to read.
        EXPECT_EQ(game.haptics->played.empty() ? "" : game.haptics->played[0].name, expected);
    }
}

TEST_F(SelectionResponsesTest, AnOutlineChangesColourOrShowsAsItsBehaviourSays) {
    // No behaviour is given, so the outline falls back to changing its colour.
    const auto outlined = game.Spawn<OutlineImageSelectionResponse>(R"(
        components: [OutlineImageSelectionResponse: {outlineImage: Outline, selectColor: "#FFC91F", deselectColor: "#FFFFFF00"}]
        children: [{name: Outline, rect: stretch, components: [Image]}]
    )");
    const auto image = outlined->GetObject()->Find("Outline")->GetComponent<Image>();
    outlined->Select(false);
    EXPECT_EQ(image->GetColor(), Color::FromHex("#FFC91F").value());
    outlined->Deselect();
    // The deselect colour ends in an alpha of 00, so the outline turns transparent while its
    // object stays active.
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_TRUE(image->GetObject()->IsActive());

    const auto shown = game.Spawn<OutlineImageSelectionResponse>(R"(
        components: [OutlineImageSelectionResponse: {behaviour: SetActive, outlineImage: Outline}]
        children: [{name: Outline, rect: stretch, components: [Image]}]
    )");
    // The outline starts active in this content, so deselecting first makes both calls change
    // something.
    shown->Deselect();
    EXPECT_FALSE(shown->GetObject()->Find("Outline")->IsActive());
    shown->Select(false);
    EXPECT_TRUE(shown->GetObject()->Find("Outline")->IsActive());
}

TEST_F(SelectionResponsesTest, AnAnimatedMarkShowsOnSelectOnceAndHidesOnDeselect) {
    game.Author<AnimationConfig>("quick", "AnimationConfig: {duration: 0.2}");
    // The mark is authored at scale 0 to agree with its default state of Hidden, since that state
    // alone does not set the scale.
    const auto response = game.Spawn<AnimationSelectionResponse>(R"(
        components: [AnimationSelectionResponse: {tweeningVisibilityAnimation: Mark}]
        children:
          - name: Mark
            scale: 0
            components:
              - ScaleTweeningVisibilityAnimation: {defaultVisibilityState: Hidden, configPair: GeneralConfig, generalAnimationConfig: quick}
    )");
    const auto mark = response->GetObject()->Find("Mark")->GetComponent<ScaleTweeningVisibilityAnimation>();
    int shows = 0;
    mark->OnStartShowAnimation().Add({this, [&shows] { ++shows; }});

    response->Select(true);
    game.Wait(0.1f);
    // Comes halfway through the 0.2 s show. The mark already counts as shown, so the call neither
    // tells a second start nor restarts the animation, which ends on 1 within the next wait.
    response->Select(false);
    game.Wait(0.2f);
    EXPECT_EQ(shows, 1) << "the second selection finds it shown";
    EXPECT_EQ(mark->GetTransform()->LocalScale().x, 1);

    response->Deselect();
    // Waits past the 0.2 s of the hide, which uses the same general configuration as the show.
    game.Wait(0.3f);
    EXPECT_EQ(mark->GetTransform()->LocalScale().x, 0);
}
