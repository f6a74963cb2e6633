/*
 * Checks the helpers for text lookup, random draws, vectors, rounding, lists and access to members
 * by name. Most are plain functions called directly, and the running game supplies the registered
 * types, content and random source. Random results are checked by counting draws, by bounds that
 * hold for any draw, or by enough repeats to make a miss negligible.
 */
#include <gmock/gmock.h>

#include "core/RegisterTypes.h"
#include "core/data/RangeVariable.h"
#include "core/events/GameEventListeners.h"
#include "core/helpers/ListExt.h"
#include "core/helpers/LocHelper.h"
#include "core/helpers/NumberHelpers.h"
#include "core/helpers/RandomHelper.h"
#include "core/helpers/ReflectionHelper.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace Quenloft::Helpers;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Two operations share the name Add and differ in their parameters, so a call by name has to
// choose by its arguments.
struct Purse {
    static void Describe(Type<Purse>& type) {
        type.Field("coins", &Purse::coins);
        type.Property("isEmpty", &Purse::IsEmpty);
        type.Operation("Add", &Purse::AddOne);
        type.Operation("Add", &Purse::Add);
    }

    bool IsEmpty() const { return coins == 0; }
    int AddOne() { return Add(1); }
    int Add(int amount) { return coins += amount; }

    int coins = 0;
};

// Adds nothing of its own, so whatever is found by name on it comes from the base.
struct Wallet : Purse {};

class ToolkitHelpersTest : public testing::Test {
protected:
    TestGame game{Core::RegisterTypes};
};

}  // namespace

TEST_F(ToolkitHelpersTest, TermsAreLookedUpWithDashes) {
    EXPECT_EQ(LocHelper::TranslateTerm(LocTerm::RVButtonBehavior_Title_Free), "Free");
    EXPECT_EQ(LocHelper::TranslateTerm("Settings_ON"), "ON");
}

// A filter that refuses everything must not hang the caller. The draws stop at a bound and the
// last one is returned although it was refused.
TEST_F(ToolkitHelpersTest, ARejectedDrawIsRepeatedUpToABound) {
    std::vector<int> draws;
    const int last = RandomHelper::RandomRange(0, 1000, [&](int draw) {
        draws.push_back(draw);
        return false;
    });
    EXPECT_EQ(draws.size(), 102);
    EXPECT_EQ(last, draws.back());

    int tries = 0;
    const Vector3 point =
        RandomHelper::RandomPositionByBounds({{5, 0, 0}, 2}, [&](Vector3) { return ++tries < 0; });
    EXPECT_EQ(tries, 101);
    // The fallback point still lies on the surface of the sphere, 2 away from its centre.
    EXPECT_NEAR(glm::distance(point, Vector3(5, 0, 0)), 2, 1e-4f);

    const auto range = game.Author<RangeIntVariable>("range", "RangeIntVariable: {rangeValue: [4, 8]}");
    // The upper end is excluded: 4 to 7 can be drawn, and 7 is the only one above 6.
    EXPECT_EQ(RandomHelper::RandomRange(range, [](int draw) { return draw > 6; }), 7);
}

TEST_F(ToolkitHelpersTest, AxisMasksLeaveTheOtherAxesAlone) {
    const Vector3 direction = RandomHelper::RandomDirection(AxisMask::X | AxisMask::Z);
    EXPECT_EQ(direction.y, 0);
    EXPECT_NE(direction.x * direction.z, 0);
    // The z of 5 lies outside the limits but is not in the mask, so it passes through.
    EXPECT_EQ(VectorHelper::Clamp({-5, 5, 5}, Vector3(0), Vector3(1), AxisMask::X | AxisMask::Y),
              Vector3(0, 1, 5));
}

TEST_F(ToolkitHelpersTest, DecimalsAreRoundedUpOrDown) {
    EXPECT_EQ(FloatHelper::Ceil(1.231f, 2), 1.24f);
    // Down means towards minus infinity: -12.31 tenths become -13, where cutting off the digits
    // would give -12.
    EXPECT_EQ(FloatHelper::Floor(-1.231f, 1), -1.3f);
}

TEST_F(ToolkitHelpersTest, ListsAreFilledAndShuffledIntoEveryOrder) {
    std::vector grid(2, std::vector(2, 0));
    EXPECT_THAT(ArrayHelper::FillAll(grid, 7), testing::Each(ElementsAre(7, 7)));
    EXPECT_EQ(ArrayHelper::GetRandom(grid[0]), 7);
    // An empty list yields the default value, whereas a bad index in Swap throws.
    EXPECT_EQ(ArrayHelper::GetRandom(std::vector<int>()), 0);
    EXPECT_THROW(ArrayHelper::Swap(grid, 0, 2), std::out_of_range);

    // Three letters have six orders. If these are equally likely, 100 rounds miss one less than
    // once in ten million runs. The set sorts them, so they can be listed alphabetically.
    std::set<std::string> orders;
    for (int round = 0; round < 100; ++round) {
        std::string letters = "abc";
        VantorGames::Utils::ListExt::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(ToolkitHelpersTest, MembersOfABaseAreReachedByName) {
    using namespace ReflectionHelper;
    Wallet wallet;
    const Instance subject = InstanceOf(wallet);

    SetFieldValue(subject, "coins", 3);
    // One argument selects the second overload, 3 + 4 = 7. The call without arguments selects the
    // first and brings the coins to 8.
    EXPECT_EQ(InvokeMethod<int>(subject, "Add", {4}), 7);
    InvokeMethod(subject, "Add");
    EXPECT_EQ(GetFieldValue<int>(subject, "coins"), 8);
    EXPECT_FALSE(GetPropertyValue<bool>(subject, "isEmpty"));

    // The int result is not converted to the type asked for.
    EXPECT_THROW(InvokeMethod<std::string>(subject, "Add"), InvalidCast);
    EXPECT_THAT([] { InvokeMethod(Ref<Component>(), "Add"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("'obj'")));
    EXPECT_THAT(
        [] { GetFieldValue<int>(SceneObject::Create("A")->GetTransform(), "gems"); },
        ThrowsMessage<std::out_of_range>(HasSubstr("Field gems was not found in Type Engine::Transform")));
}

// A type nested in a class is listed under the namespace around that class. Namespaces are matched
// whole, so the outer one does not include its inner ones.
TEST_F(ToolkitHelpersTest, TypesAreListedByTheirExactNamespace) {
    using Tuple = Quenloft::Events::GameEventListeners::EventTuple;
    EXPECT_THAT(ReflectionHelper::GetAllTypesInNamespace(
                    "Quenloft::Events", [](const TypeInfo& type) { return type.name == "EventTuple"; }),
                ElementsAre(&TypeOf<Tuple>()));
    EXPECT_THAT(ReflectionHelper::GetAllTypesInNamespace("Quenloft"), testing::IsEmpty());
}
