/*
 * Feeds text, keys and taps into a field spawned in a test game and compares the label, the caret
 * and the reported texts. Type and Press post their events and then step the game, so the effect
 * can be checked right after. The listeners added in the constructor collect each changed text in
 * one list and the text at each end of editing in another.
 */
#include "engine/text/InputField.h"

#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        field->onValueChanged.Add({field, [this](const std::string& text) { changes.push_back(text); }});
        field->onEndEdit.Add({field, [this](const std::string& text) { endings.push_back(text); }});
        game.Step();
    }

    void Type(const std::string& text) {
        Input::Post({.kind = InputEvent::Kind::Text, .text = text});
        game.Step();
    }

    void Press(std::initializer_list<Key> keys) {
        // All keys of one call fall into the same frame, so a test can press more after the key
        // that ends editing.
        for (const Key key : keys) {
            Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
            Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
        }
        game.Step();
    }

    // These outlast the game, whose end also ends any editing.
    std::vector<std::string> changes;
    std::vector<std::string> endings;

    TestGame game;
    const Ref<InputField> field = game.Spawn<InputField>(R"(
        rect: stretch
        components: [Canvas, CanvasGroup, GraphicRaycaster]
        children:
          - name: Field
            rect: {size: [300, 100]}
            components:
              - InputField: {label: Label, placeholder: Hint}
            children:
              - {name: Label, rect: stretch, components: [RichText]}
              - {name: Hint, rect: stretch, components: [Text: Name]}
    )");
    const Ref<TextGraphic> label = field->GetComponentsInChildren<TextGraphic>()[0];
    const Ref<TextGraphic> hint = field->GetComponentsInChildren<TextGraphic>()[1];
};

TEST_F(InputFieldTest, ValidatesAndLimitsByCharacter) {
    field->SetCharacterLimit(4);
    field->SetValidator(
        {field, [](char32_t& character) { character = character == '!' ? 0 : Utf8::ToUpper(character); }});
    field->BeginEditing();
    // The validator turns ! into 0, which drops it, the line break is dropped too, and the limit
    // of 4 refuses the d. Each accepted character is reported separately.
    Type("é!ж\nbcd");
    EXPECT_THAT(changes, ElementsAre("É", "ÉЖ", "ÉЖB", "ÉЖBC"));

    // SetText cuts to 4 characters, not bytes, but does not ask the validator, so the letters stay
    // small.
    field->SetText("ääääää");
    EXPECT_EQ(label->GetText(), "ääää");
}

TEST_F(InputFieldTest, EditsAtTheCaretAndShowsTagsAsTyped) {
    EXPECT_TRUE(hint->IsEnabled());
    field->SetText("aéc");
    EXPECT_FALSE(hint->IsEnabled());

    field->BeginEditing();
    // The caret starts behind the c, where Delete and Right do nothing. Left steps before the c
    // and Backspace takes the é, which leaves "ac" with the caret in between.
    Press({Key::Delete, Key::Right, Key::Left, Key::Backspace});
    Type("<size=9>");
    Press({Key::Home, Key::Left, Key::Backspace, Key::Delete});
    EXPECT_EQ(label->ShownText(), "<size=9>c");

    const size_t withCaret = label->GetMesh().Vertices().size();
    // The caret is a quad of four vertices, and after 0.6 seconds its blinking has hidden it.
    game.Wait(0.6f);
    EXPECT_EQ(label->GetMesh().Vertices().size(), withCaret - 4);
}

TEST_F(InputFieldTest, ATapBeginsThenPlacesTheCaretAndOneElsewhereEnds) {
    field->SetText("abcd");
    const Vector2 afterFirstLetter =
        ScreenSpace::FromLocal(label->GetRectTransform(), label->GetLayout().pens[1]);
    // The first tap begins editing with the caret at the end, which gives abcd1. The next one
    // places it after the a, which gives a2bcd1.
    game.Tap(afterFirstLetter);
    Type("1");
    game.Tap(ScreenSpace::FromLocal(label->GetRectTransform(), label->GetLayout().pens[1]));
    Type("2");
    game.Tap({1, 1});
    EXPECT_THAT(endings, ElementsAre("a2bcd1"));

    field->GetComponentInParent<CanvasGroup>()->SetInteractable(false);
    game.Tap(afterFirstLetter);
    EXPECT_FALSE(field->IsEditing());
}

TEST_F(InputFieldTest, EndsOnceByReturnEscapeOrBeingHidden) {
    field->BeginEditing();
    EXPECT_TRUE(Input::IsTyping());
    Type("a");
    Press({Key::Return, Key::Backspace, Key::Return});
    Type("ignored");

    field->BeginEditing();
    Type("b");
    // Escape brings back the text from before, so "ab" ends as "a". Hiding the field later keeps
    // what was typed, so the third ending is "ac".
    Press({Key::Escape});

    field->BeginEditing();
    Type("c");
    field->GetObject()->SetActive(false);
    EXPECT_THAT(endings, ElementsAre("a", "a", "ac"));
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
