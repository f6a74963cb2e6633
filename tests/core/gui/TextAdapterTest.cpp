#include "core/gui/TextAdapter.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::GUI::TextAdapter;
using TextType = TextAdapter::TextType;

namespace {

class TextAdapterTest : public testing::Test {
protected:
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

    adapter.SetText("{value} and {value}");
    adapter.FillPlaceholder("1");
    adapter.FillPlaceholder("2");
    EXPECT_EQ(label->GetText(), "2 and 2");

    adapter.Init();
    EXPECT_EQ(adapter.BlueprintText(), "2 and 2");
}

TEST_F(TextAdapterTest, NoLabelIsHarmlessAndTheWrongKindIsNot) {
    TextAdapter none;
    none.SetText("lost");
    EXPECT_EQ(none.GetText(), "");
    EXPECT_FALSE(none.IsInitialized() || none.GetObject());

    const auto label = Label("RichText");
    EXPECT_THROW(TextAdapter(TextType::BuildIn, label), EmptyReference);

    const TextAdapter adapter(TextType::ExtendedText, label);
    EXPECT_EQ(adapter.GetAdapteeText<RichText>().Id(), label.Id());
    EXPECT_FALSE(adapter.GetAdapteeText<Text>());
    EXPECT_FALSE(adapter.GetAdapteeText<Graphic>());
    EXPECT_TRUE(LogWatch::TakeError("Type mismatch exception Graphic"));
}
