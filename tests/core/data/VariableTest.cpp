/*
 * Exercises variable assets that tell listeners about changes, and the holders that keep a value
 * of a type chosen at run time. Listeners hear about a change after the value is stored, and may
 * set the variable again from inside the call. Reading as the wrong type is mostly logged and
 * answered with a default.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/GenericVariableReference.h"
#include "core/data/HashtableBundleVariableReference.h"
#include "core/data/ScriptableObjectVariable.h"
#include "core/data/TypedVariables.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

class VariableTest : public testing::Test {
protected:
    TestGame game{Core::RegisterTypes};
    std::shared_ptr<Record> owner = std::make_shared<Record>();
};

}  // namespace

TEST_F(VariableTest, StoresBeforeItTellsAndTellsOnlyOfChanges) {
    const auto lives = game.Author<IntVariable>("lives", "IntVariable: {initialValue: 3}");
    std::vector<std::vector<int>> heard;
    // Setting 9 stores it and calls this listener, which sets 4. That nested change is told in
    // full first, giving {9, 4, 4}. The outer one then reaches the second listener as {3, 9, 4}:
    // its new value is 9 although the variable already holds 4.
    lives->onValueChanged.Add({owner, [&](auto) { lives->SetValue(std::min(lives->GetValue(), 4)); }});
    lives->onValueChanged.Add(
        {owner, [&](auto change) { heard.push_back({change.oldValue, change.newValue, *lives}); }});

    lives->SetValue(3);
    lives->SetValue(9);
    // The reset puts 3 back without telling anyone, hence two entries and not three.
    lives->ResetValue();

    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{9, 4, 4}, {3, 9, 4}}));
    EXPECT_EQ(lives->GetValue(), 3);
}

TEST_F(VariableTest, NeitherNaNNorTheSignOfZeroIsAChange) {
    const auto speed = CreateAsset<FloatVariableReference>();
    int changes = 0;
    speed->onValueChanged.Add({owner, [&](auto) { ++changes; }});

    // The value starts at 0, which equals -0. The first NaN is a change; the second is not,
    // although NaN never compares equal to itself.
    for (const float value : {-0.0f, NAN, NAN}) {
        speed->SetValue(value);
    }
    EXPECT_EQ(changes, 1);
}

TEST_F(VariableTest, ATypedReadOfTheWrongTypeIsLoggedAndGivesTheDefault) {
    const auto holder = game.Author<ScriptableObjectVariable>(
        "holder", "ScriptableObjectVariable: {initialValue: {IntVariable: {initialValue: 2}}}");
    EXPECT_EQ(holder->Get<IntVariable>()->GetValue(), 2);
    EXPECT_FALSE(holder->Get<BoolVariable>());
    EXPECT_TRUE(LogWatch::Take(LogKind::Exception, "BoolVariable"));
    holder->Set(nullptr);
    EXPECT_FALSE(holder->Get<BoolVariable>());

    const auto anything = CreateAsset<GenericVariableReference>();
    anything->Set(5);
    EXPECT_EQ(anything->Get<int>(), 5);
    // The held int is not converted: a read as float finds the wrong type and gives 0.
    EXPECT_EQ(anything->Get<float>(), 0);
    EXPECT_TRUE(LogWatch::Take(LogKind::Exception, "float"));
}

TEST_F(VariableTest, ABundleIsMadeOnDemandAndDroppedWhenCleared) {
    const auto bag = CreateAsset<HashtableBundleVariableReference>();
    // No bundle has been made yet, and clearing must cope with that.
    bag->ClearAll();
    bag->AddData("score", 1);
    bag->AddData("score", 2);
    EXPECT_EQ(bag->GetData<int>("score"), 2);
    EXPECT_EQ(bag->GetData<int>("absent"), 0);

    std::string text = "stale";
    EXPECT_FALSE(bag->TryGetData("absent", text));
    EXPECT_EQ(text, "");
    // TryGetData reports an absent key with false but throws on a wrong type, where GetData logs
    // and gives the default.
    EXPECT_THROW(bag->TryGetData("score", text), InvalidCast);
    EXPECT_EQ(bag->GetData<float>("score"), 0);
    EXPECT_TRUE(LogWatch::Take(LogKind::Error, "float"));

    const auto first = bag->GetValue();
    bag->ClearAll();
    // Clearing empties the old bundle, which others may still hold, and also lets go of it, so the
    // next GetValue makes another.
    EXPECT_FALSE(first->Contains("score"));
    EXPECT_NE(bag->GetValue(), first);
}
