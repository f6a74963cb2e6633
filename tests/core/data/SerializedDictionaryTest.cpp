/*
 * Loads dictionaries and enum members from authored text, then copies, saves and edits them. Most
 * cases go through a component whose fields are spawned from a snippet, which exercises the same
 * reading path as real content. The order of pairs is checked throughout, because keys and values
 * are listed by slot and a removed pair's slot is used again.
 */
#include "core/data/SerializedDictionary.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/SerializedEnum.h"
#include "core/data/TypedVariables.h"
#include "core/helpers/DictionaryHelper.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Records.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::SerializedDataStructure::SerializedDictionary;

namespace {

enum class Paint { Red, Blue, Green, Pink };
// Registered below without the attribute that Paint gets, so a member limited to that attribute
// must refuse it.
enum class Mood { Calm, Cross };
using enum Paint;

using Counts = SerializedDictionary<Paint, int>;
using AnyMember = SerializedEnum<SerializeEnumAttribute>;

// Gives content one field for each case: plain enum keys, references as keys and values, limited
// enum members as keys, and a single member.
struct Shelf : Component {
    static void Describe(Type<Shelf>& type) {
        type.Field("counts", &Shelf::counts);
        type.Field("lamps", &Shelf::lamps);
        type.Field("labels", &Shelf::labels);
        type.Field("member", &Shelf::member);
    }

    Counts counts;
    SerializedDictionary<Ref<IntVariable>, Ref<SceneObject>> lamps;
    SerializedDictionary<AnyMember, std::string> labels;
    AnyMember member;
};

class SerializedDictionaryTest : public testing::Test {
protected:
    Ref<Shelf> Spawn(const std::string& fields) {
        // Every shelf has a child named Lamp, so that the fields can refer to an object inside the
        // same spawned tree.
        return game.Spawn<Shelf>("{components: [{Shelf: {" + fields + "}}], children: [{name: Lamp}]}");
    }

    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<Shelf>();
        types.AddEnum<Paint, SerializeEnumAttribute>();
        types.AddEnum<Mood>();
    }};
};

}  // namespace

TEST_F(SerializedDictionaryTest, LoadsInAuthoredOrder) {
    // Pairs may be written as a map or as two parallel lists. A repeated key keeps its first place
    // and takes the last value, so Red, Blue, Red with 1, 2, 3 gives Red 3, Blue 2. A value
    // without a key is dropped, and null means empty.
    const struct {
        std::string text;
        std::vector<Paint> keys;
        std::vector<int> values;
    } cases[] = {
        {"{Green: 1, Red: 2}", {Green, Red}, {1, 2}},
        {"{keys: [Red, Blue, Red], values: [1, 2, 3]}", {Red, Blue}, {3, 2}},
        {"{keys: [Red], values: [1, 2]}", {Red}, {1}},
        {"~", {}, {}},
    };
    for (const auto& [text, keys, values] : cases) {
        const auto shelf = Spawn("counts: " + text);
        EXPECT_EQ(shelf->counts.Keys(), keys) << text;
        EXPECT_EQ(shelf->counts.Values(), values) << text;
    }
}

TEST_F(SerializedDictionaryTest, MistakesRefuseTheContent) {
    // A key without a value is an error, unlike a value without a key. A limited member must also
    // name its enum, so a bare Red is refused although Paint has it.
    for (const std::string fields :
         {"counts: {keys: [Red, Blue], values: [1]}", "counts: {Mauve: 1}", "counts: [1]",
          "lamps: {keys: [~], values: [Lamp]}", "member: Paint.Mauve", "member: Mood.Calm", "member: Red"}) {
        EXPECT_THROW(Spawn(fields), DataError) << fields;
    }
}

TEST_F(SerializedDictionaryTest, CopiesAndSavesCarryTheLivePairs) {
    const auto score = game.Author<IntVariable>("score", "IntVariable: {}");
    const auto shelf = Spawn("counts: {Red: 1}, lamps: {score: Lamp}");
    // Pink was never authored; finding it in the copy shows that copying takes the pairs as they
    // are now.
    shelf->counts.Set(Pink, 4);

    const auto copy = Instantiate(shelf);
    EXPECT_EQ(copy->counts.Values(), (std::vector{1, 4}));
    // The key is still the shared asset, while the value now points to the copy's own Lamp and not
    // to the original's.
    EXPECT_EQ(copy->lamps[score], copy->GetObject()->Find("Lamp"));

    shelf->counts[Red] = 7;
    Counts loaded;
    ReadRecord(WriteRecord(shelf->counts), loaded);
    EXPECT_EQ(loaded.Values(), (std::vector{7, 4}));
}

TEST_F(SerializedDictionaryTest, ANewPairTakesThePlaceFreedLast) {
    Counts counts{{Red, 1}, {Blue, 2}, {Green, 3}};
    // Contains compares key and value, while Remove with a pair goes by the key alone.
    EXPECT_FALSE(counts.Contains({Red, 9}));
    EXPECT_TRUE(counts.Remove({Red, 9}));
    EXPECT_TRUE(counts.Remove(Green));
    EXPECT_FALSE(counts.Remove(Green));
    EXPECT_EQ(counts.Keys(), std::vector{Blue});

    // The freed slots are 0 (Red) and then 2 (Green). Pink takes slot 2, Green takes slot 0, and
    // Red finds none free and goes to the end. Setting Blue, which is present, leaves it in slot
    // 1.
    counts.Add(Pink, 4);
    counts.Set(Green, 5);
    counts.Set(Red, 6);
    DictionaryHelper::Set(counts, Blue, 7);
    EXPECT_EQ(counts.Keys(), (std::vector{Green, Blue, Pink, Red}));
    EXPECT_EQ(counts.Values(), (std::vector{5, 7, 4, 6}));
}

TEST_F(SerializedDictionaryTest, MissingAndRepeatedKeysFailOnlyWhereTheyShould) {
    Counts counts{{Red, 1}, {Blue, 2}};
    // Unlike std::map, indexing with an absent key throws and adds nothing.
    EXPECT_THROW(counts[Pink], std::out_of_range);
    EXPECT_THROW(counts.Add(Red, 5), std::invalid_argument);

    int found = 9;
    EXPECT_FALSE(counts.TryGetValue(Pink, found));
    // A failed lookup overwrites the 9 with the default value.
    EXPECT_EQ(found, 0);
    EXPECT_EQ(DictionaryHelper::Get(counts, Pink, 8), 8);
    EXPECT_EQ(DictionaryHelper::Get(counts, Red, 8), 1);
    EXPECT_EQ(DictionaryHelper::Get(std::map<int, int>{{1, 2}}, 3, 8), 8);

    std::vector<Counts::Pair> array(3);
    // Two pairs need two places: index 2 leaves one, and -1 and 4 lie outside the array. Each is
    // logged, not thrown, and the array stays untouched.
    for (const int index : {-1, 2, 4}) {
        counts.CopyTo(array, index);
        EXPECT_TRUE(LogWatch::TakeError("no room")) << index;
    }
    EXPECT_EQ(array, std::vector<Counts::Pair>(3));
    counts.CopyTo(array, 1);
    EXPECT_EQ(array[2], Counts::Pair(Blue, 2));
}

TEST_F(SerializedDictionaryTest, SerializedEnumsCompareByWhatTheyName) {
    const auto shelf = Spawn("member: Paint.Blue, labels: {Paint.Blue: sky}");
    EXPECT_EQ(shelf->member.GetValue(), EnumValue(Blue));
    EXPECT_EQ(shelf->labels[AnyMember(Blue)], "sky");
    // Blue and Cross are both 1 underneath, so the comparison has to take the enum type into
    // account.
    EXPECT_FALSE(shelf->member == AnyMember(Mood::Cross));

    const AnyMember unset("", "Paint");
    EXPECT_FALSE(unset.GetValue());
    EXPECT_TRUE(unset == unset);
    EXPECT_FALSE(unset == AnyMember("", "Paint"));
    // Names are matched by case, so "blue" does not find Blue.
    EXPECT_THROW(AnyMember("blue", "Paint").GetValue(), std::invalid_argument);
}
