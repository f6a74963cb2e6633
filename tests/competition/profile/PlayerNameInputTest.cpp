/*
 * Checks the field in which players change their name: what is typed is turned into capitals and
 * cut to the limit, then compared with the listed players when editing ends. A free name is
 * stored, while another player's name brings the stored one back and shows a shaking error for a
 * while. The name and the player list are content files, so they are written before the field is
 * spawned, and the stored name is set by then as well.
 */
#include "competition/profile/PlayerNameInput.h"

#include <gtest/gtest.h>

#include "competition/profile/ProfileGame.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/text/InputField.h"
#include "engine/text/TextGraphic.h"

using namespace Engine;

namespace {

/// Two bots and the player, who is called "PLAYER#AB1234".
class PlayerNameInputTest : public testing::Test {
protected:
    PlayerNameInputTest() {
        // The third entry is marked local, which makes it the player's own, so its name does not
        // count as taken.
        game.Write("assets/players.yaml", R"(
            PlayerList:
              initialValue: [{FakeIdentity: {name: ACE}}, {FakeIdentity: {name: BOLT}},
                             {FakeIdentity: {name: "PLAYER#AB1234", local: true}}]
        )");
        game.Write("assets/name.yaml", "PPrefStringVariable: {key: playerName}");
        Name()->SetValue("PLAYER#AB1234");
        input = game.Spawn<PlayerNameInput>(R"(
            rect: stretch
            components: [Canvas, CanvasGroup, GraphicRaycaster]
            children:
              - name: Field
                rect: {size: [600, 100]}
                components:
                  - InputField: {label: Label}
                  - PlayerNameInput: {playerDatabase: players, playerName: name, errorText: Error}
                children:
                  - {name: Label, rect: stretch, components: [RichText]}
                  - {name: Error, rect: {position: [0, -120], size: [600, 80]}, components: [Text: That name is taken]}
        )");
        field = input->GetComponent<InputField>();
        game.Step();
    }

    static Ref<PPrefStringVariable> Name() { return Content::Load<PPrefStringVariable>("name"); }
    // A scale of 0 means hidden and 1 fully shown.
    float ErrorScale() const { return input->Error()->LocalScale().x; }

    /// Types into an emptied field, and ends the editing.
    void Enter(const std::string& typed) {
        // The field is emptied directly, but the text is posted as an input event, which needs the
        // step to arrive before the editing ends.
        field->BeginEditing();
        field->SetText("");
        Input::Post({.kind = InputEvent::Kind::Text, .text = typed});
        game.Step();
        field->EndEditing();
    }

    ProfileGame game;
    Ref<PlayerNameInput> input;
    Ref<InputField> field;
};

}  // namespace

TEST_F(PlayerNameInputTest, StartsFromTheStoredNameAndTakesCapitalsUpToThirteenCharacters) {
    EXPECT_EQ(field->GetText(), "PLAYER#AB1234");
    EXPECT_EQ(field->CharacterLimit(), PlayerNameInput::k_CharacterLimit);
    EXPECT_EQ(ErrorScale(), 0);

    Enter("ab");
    EXPECT_EQ(Name()->GetValue(), "AB");
    // The limit counts characters, not bytes: the six up to ">" and seven digits make 13, and the
    // last three digits are dropped. É and Ж become capitals too, and "<b>" stays plain text.
    Enter("éжa<b>0123456789");
    EXPECT_EQ(field->GetText(), "ÉЖA<B>0123456");
    EXPECT_EQ(Name()->GetValue(), "ÉЖA<B>0123456");
}

TEST_F(PlayerNameInputTest, RefusesABotsNameWithTheErrorAndPutsTheStoredNameBack) {
    const Vector3 errorPlace = input->Error()->LocalPosition();
    // The capitals come before the comparison, so "bolt" meets the bot BOLT.
    Enter("bolt");
    EXPECT_EQ(field->GetText(), "PLAYER#AB1234");
    EXPECT_EQ(Name()->GetValue(), "PLAYER#AB1234");

    // The checks fall at about 0.2, 0.6, 1.9 and 2.6 seconds after the refusal: shaking, settled
    // in its old place at full size, still shown, and gone.
    game.Wait(0.2f);
    EXPECT_NE(input->Error()->LocalPosition(), errorPlace) << "it shakes";
    game.Wait(0.4f);
    EXPECT_FLOAT_EQ(ErrorScale(), 1);
    EXPECT_EQ(input->Error()->LocalPosition(), errorPlace);
    game.Wait(1.3f);
    EXPECT_FLOAT_EQ(ErrorScale(), 1);
    game.Wait(0.7f);
    EXPECT_EQ(ErrorScale(), 0);
}

TEST_F(PlayerNameInputTest, AcceptsThePlayersOwnNameOrAnyOtherAndHidesTheError) {
    Enter("ace");
    // The error is still coming up when the accepted name arrives. Left alone it would stay for
    // more than 1.9 seconds, so being hidden 0.6 seconds later shows that acceptance cuts it
    // short.
    game.Wait(0.2f);
    Enter("player#ab1234");
    EXPECT_EQ(Name()->GetValue(), "PLAYER#AB1234");
    game.Wait(0.6f);
    EXPECT_EQ(ErrorScale(), 0);

    // Names are compared whole, so ACED is free although it begins with the bot's ACE.
    Enter("aced");
    EXPECT_EQ(Name()->GetValue(), "ACED");
    Enter("");
    EXPECT_EQ(Name()->GetValue(), "") << "an empty name is a name too";
}
