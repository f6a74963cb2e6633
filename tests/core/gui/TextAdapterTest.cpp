/*
 * Checks the adapter that gives Text and RichText labels one interface, and the components that
 * show a variable through it. The adapter keeps a blueprint, the text with its {value}
 * placeholders, and fills that instead of what the label shows, so a value can be replaced many
 * times. The value components build on this: a change of the variable fills the blueprint again,
 * formatted by a config asset if one is set.
 */
#include "core/gui/TextAdapter.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/TypedVariables.h"
#include "core/gui/ValueTextUI.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::GUI::TextAdapter;
using TextType = TextAdapter::TextType;

namespace {

class TextAdapterTest : public testing::Test {
protected:
    // Takes a list of components without brackets and returns the label as the base type, so
    // either kind of text will do.
    Ref<TextGraphic> Label(const std::string& components) {
        return game.Spawn<TextGraphic>("{rect: {}, components: [" + components + "]}");
    }

    TestGame game{&Core::RegisterTypes};
};

}  // namespace

TEST_F(TextAdapterTest, AnEmptyBlueprintBecomesTheFirstTextReadBack) {
    const auto label = Label("Text");
    TextAdapter adapter(TextType::BuildIn, label);
    EXPECT_EQ(adapter.BlueprintText(), "");

    // The blueprint is still empty, so this text becomes it. The second fill finds placeholders
    // only because it starts from the blueprint: the label itself reads "1 and 1" by then.
    adapter.SetText("{value} and {value}");
    adapter.FillPlaceholder("1");
    adapter.FillPlaceholder("2");
    EXPECT_EQ(label->GetText(), "2 and 2");

    // Takes the blueprint anew from the label, which shows a filled text, so the placeholders are
    // gone from it.
    adapter.Init();
    EXPECT_EQ(adapter.BlueprintText(), "2 and 2");
}

TEST_F(TextAdapterTest, NoLabelIsHarmlessAndTheWrongKindIsNot) {
    TextAdapter none;
    none.SetText("lost");
    EXPECT_EQ(none.GetText(), "");
    EXPECT_FALSE(none.IsInitialized() || none.GetObject());

    const auto label = Label("RichText");
    // BuildIn stands for Text and ExtendedText for RichText. A label that does not fit its type is
    // refused on construction.
    EXPECT_THROW(TextAdapter(TextType::BuildIn, label), EmptyReference);

    const TextAdapter adapter(TextType::ExtendedText, label);
    EXPECT_EQ(adapter.GetAdapteeText<RichText>().Id(), label.Id());
    // Asking for the other kind of label just yields nothing, while a type that is neither of the
    // two also logs an error.
    EXPECT_FALSE(adapter.GetAdapteeText<Text>());
    EXPECT_FALSE(adapter.GetAdapteeText<Graphic>());
    EXPECT_TRUE(LogWatch::TakeError("Type mismatch exception Graphic"));
}

TEST_F(TextAdapterTest, AValueTextFollowsItsVariableWhileEnabledAndFitsItsLabel) {
    const auto score = game.Author<IntVariable>("score", "IntVariable: {initialValue: 3}");
    // The value component is listed before the label it refers to, so the reference has to hold
    // whatever the order of components.
    const auto label = Label(R"(IntValueTextUI: {textAdapter: ., valueVariable: score},
        RichText: "Got {value}!", ContentSizeFitter: {horizontal: Preferred})");
    EXPECT_EQ(label->GetText(), "Got 3!");

    score->SetValue(12345);
    EXPECT_EQ(label->GetText(), "Got 12345!");
    // The wider text must have resized the label by now, without a frame in between.
    EXPECT_NEAR(label->GetRectTransform()->Size().x, label->PreferredWidth(), 0.01f);

    label->GetComponent<IntValueTextUI>()->SetEnabled(false);
    // This change is missed while disabled, so enabling has to read the variable again and not
    // just wait for the next change.
    score->SetValue(5);
    EXPECT_EQ(label->GetText(), "Got 12345!");
    label->GetComponent<IntValueTextUI>()->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "Got 5!");

    // Without a variable the component logs one error and no more.
    Label("Text, IntValueTextUI: {textAdapter: .}");
    EXPECT_EQ(LogWatch::TakeErrors().size(), 1u);
}

TEST_F(TextAdapterTest, ValuesAreFormattedByTheirAssetOrElseByTheCulture) {
    game.Write("assets/real.yaml", "FloatVariable: {initialValue: 1234.5}");
    game.Write("assets/whole.yaml", "IntVariable: {initialValue: 1234}");
    game.Write("assets/word.yaml", "StringVariable: {initialValue: Ace}");
    game.Write("assets/tenths.yaml", "NumberFormatConfig: {format: N1}");
    game.Write("assets/spaced.yaml",
               "NumberFormatConfig: {format: N, numberDecimalDigits: 3, numberGroupSeparator: ' '}");
    // N1 groups the thousands and keeps one decimal: 1234.5 becomes 1.234,5. The second config
    // replaces the group separator by a blank and asks for 3 decimals, but keeps the comma.
    // Without a config the number has a point and no groups.
    const struct {
        std::string component, fields, expected;
    } cases[] = {
        {"FloatValueTextUI", "valueVariable: real, textFormatConfig: tenths", "1.234,5"},
        {"IntValueTextUI", "valueVariable: whole, textFormatConfig: spaced", "1 234,000"},
        {"FloatValueTextUI", "valueVariable: real", "1234.5"},
        {"StringValueTextUI", "valueVariable: word", "Ace"},
    };
    for (const auto& [component, fields, expected] : cases) {
        std::string components = "Text: '{value}', ";
        components += component;
        // Spells the adapter out with its type and label, where the other tests give just the
        // label.
        components += ": {textAdapter: {textType: BuildIn, textBuiltIn: .}, ";
        components += fields;
        components += "}";
        const auto label = Label(components);
        EXPECT_EQ(label->GetText(), expected) << fields;
    }
}
