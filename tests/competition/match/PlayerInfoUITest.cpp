/*
 * Spawns a small view with a name, an avatar and a flag, and checks what it displays for the
 * contestant held by a variable asset. The view is refreshed by calling ShowInfo after each change
 * of the variable, and a contestant with no identity must leave the earlier display as it was.
 */
#include "competition/match/PlayerInfoUI.h"

#include <gtest/gtest.h>

#include "competition/match/MatchFixture.h"
#include "competition/match/PlayerInfoVariable.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;

TEST(PlayerInfoUI, ShowsTheContestantsNameAsTypedWithItsAvatarAndFlag) {
    MatchGame game;
    game.Write("assets/shown.yaml", R"(
        PlayerInfoVariable:
          initialValue:
            Fighter:
              personalInfo: {FakeIdentity: {name: "<size=9>ACE", avatar: art/ui/card.svg, flag: art/ui/badge.svg}}
    )");
    const auto view = game.Spawn<PlayerInfoUI>(R"(
        rect: stretch
        components: [Canvas, PlayerInfoUI: {playerName: Name, avatarImage: Avatar, nationalFlagImage: Flag, infoVariableOfMine: shown}]
        children:
          - {name: Name, rect: stretch, components: [RichText: "?"]}
          - {name: Avatar, components: [Image]}
          - {name: Flag, components: [Image]}
    )");
    const auto name = view->GetComponentInChildren<TextGraphic>();
    const auto avatar = view->GetObject()->Find("Avatar")->GetComponent<Image>();
    const auto flag = view->GetObject()->Find("Flag")->GetComponent<Image>();
    const auto shown = Content::Load<PlayerInfoVariable>("shown");
    const auto identity = shown->GetValue()->personalInfo();

    view->ShowInfo();
    // The name looks like a rich text tag on purpose: a player's name must appear literally and
    // not change the text's style.
    EXPECT_EQ(name->ShownText(), "<size=9>ACE");
    EXPECT_EQ(avatar->GetSprite(), identity->avatar());
    EXPECT_EQ(flag->GetSprite(), identity->nationalFlag());
    // Without this check the comparison above would also pass if both sprites were null.
    EXPECT_TRUE(flag->GetSprite());

    // A marker text that no contestant bears reveals whether the next two calls write to the
    // label.
    name->SetText("kept");
    // This fighter has no personal info, which is a different case from the null contestant that
    // follows.
    shown->SetValue(std::make_shared<Fighter>());
    view->ShowInfo();
    shown->SetValue(nullptr);
    view->ShowInfo();
    EXPECT_EQ(name->ShownText(), "kept") << "a contestant without identity, or none, shows nothing";
    EXPECT_EQ(avatar->GetSprite(), identity->avatar());
}
