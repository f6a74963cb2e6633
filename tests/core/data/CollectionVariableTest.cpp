/*
 * Checks list and dictionary assets that hold an authored initial value and a live value, and
 * report edits through callbacks. The tests write each report into one string, so its order and
 * its gaps are checked together. Edits work on a live copy until a reset, after which they reach
 * the authored items.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/data/EnumIconDictionarySO.h"
#include "core/data/ObjectLists.h"
#include "core/data/TypedVariables.h"
#include "engine/content/Instantiate.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

enum class Fruit { Apple, Pear };

// Named types, because assets are authored and registered by type name.
class NumberList : public ListVariable<int> {};
class PriceTable : public DictionaryVariable<Fruit, int> {};

class CollectionVariableTest : public testing::Test {
protected:
    /// Writes what the collection reports into `heard`.
    template <class Collection, class Spell>
    void Listen(Ref<Collection> collection, Spell spell) {
        // A plus marks an added item and a minus a removed one, each followed by the item as spelt
        // by the caller.
        collection->onItemAdded.Add({collection, [=, this](auto item) { heard += "+" + spell(item); }});
        collection->onItemRemoved.Add({collection, [=, this](auto item) { heard += "-" + spell(item); }});
        collection->onItemCleared.Add({collection, [this] { heard += " cleared"; }});
        collection->onValueChanged.Add({collection, [this](auto) { heard += " replaced"; }});
    }

    // Declared before the list, which is authored through it; members are initialised in the order
    // of their declaration.
    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<NumberList, PriceTable>();
        types.AddEnum<Fruit, SerializeEnumAttribute>();
    }};
    Ref<NumberList> list = game.Author<NumberList>("numbers", "NumberList: {initialValue: [1, 2]}");
    std::string heard;
};

}  // namespace

TEST_F(CollectionVariableTest, AListReportsItsEditsAndLeavesTheAuthoredItemsAloneUntilReset) {
    Listen(list, [](int item) { return std::to_string(item); });

    // From 1, 2 to 1, 2, 3, 2. Remove then takes just the first 2, leaving 1, 3, 2.
    list->AddRange({3, 2});
    EXPECT_TRUE(list->Remove(2));
    EXPECT_FALSE(list->Remove(7));
    // With three items, -1 and 3 are out of range and pass silently; 0 removes the 1.
    for (const int index : {-1, 3, 0}) {
        list->RemoveAt(index);
    }
    // Overwriting an item is not reported, and a bad index throws here, unlike in RemoveAt.
    list->Set(0, 8);
    EXPECT_THROW(list->Set(-1, 0), std::out_of_range);
    EXPECT_EQ(list->GetItemsAlloc(), (std::vector{8, 2}));

    // Setting the same vector again reports nothing, while an equal but separate one counts as a
    // replacement: identity decides, not content.
    list->SetValue(list->GetValue());
    list->SetValue(std::make_shared<std::vector<int>>(list->GetItemsAlloc()));
    list->Clear();
    EXPECT_EQ(heard, "+3+2-2-1 replaced cleared");
    EXPECT_EQ(*list->InitialValue(), (std::vector{1, 2}));

    // The copy starts from the authored items, although the original's live list is now empty, and
    // has an initial list of its own.
    const auto copy = Instantiate(list);
    EXPECT_EQ(copy->GetItemsAlloc(), (std::vector{1, 2}));
    EXPECT_NE(copy->InitialValue(), list->InitialValue());

    list->ResetValue();
    list->Add(4);
    EXPECT_EQ(*list->InitialValue(), (std::vector{1, 2, 4}))
        << "a reset makes the authored list the live one";
}

TEST_F(CollectionVariableTest, SearchesSeeTheLiveListAndAWalkNoticesEdits) {
    const auto isOdd = [](int item) { return item % 2 == 1; };
    auto odd = list->Where(isOdd);
    // Added after the query was made, yet found by it: the filter runs when it is walked.
    list->Add(5);

    std::vector<int> walked;
    std::ranges::copy(odd, std::back_inserter(walked));
    EXPECT_EQ(walked, (std::vector{1, 5}));
    EXPECT_EQ(list->Find(isOdd), 1);
    EXPECT_EQ(list->FindLast(isOdd), 5);
    EXPECT_EQ(list->FirstOrDefault([](int item) { return item > 5; }), 0);

    auto walk = list->begin();
    // Even an overwrite that keeps the length makes a walk already under way throw at its next
    // step.
    list->Set(1, 4);
    EXPECT_THROW(++walk, std::logic_error);
}

TEST_F(CollectionVariableTest, ADictionaryReportsNewAndRemovedKeysOnly) {
    const auto prices = game.Author<PriceTable>("prices", "PriceTable: {initialValue: {Apple: 3}}");
    Listen(prices, [](auto pair) { return NameOf(pair.first) + std::to_string(pair.second); });

    // Reading a missing key gives 0 without adding it, so the later Set is still reported as new.
    // Overwriting Apple is not reported.
    EXPECT_EQ((*prices)[Fruit::Pear], 0);
    prices->Set(Fruit::Apple, 4);
    prices->Set(Fruit::Pear, 5);
    EXPECT_THROW(prices->Add(Fruit::Pear, 6), std::invalid_argument);

    int total = 0;
    for (const auto& [fruit, price] : *prices) {
        total += price;
    }
    EXPECT_EQ(total, 9);

    // The key alone decides here, and the report carries the pair passed in: 9, not the stored 5.
    // Removing by key reports the stored value.
    EXPECT_TRUE(prices->Remove({Fruit::Pear, 9}));
    EXPECT_TRUE(prices->Remove(Fruit::Apple));
    EXPECT_FALSE(prices->Remove(Fruit::Apple));
    EXPECT_EQ(heard, "+Pear5-Pear9-Apple4");
    EXPECT_EQ((*prices->InitialValue())[Fruit::Apple], 3);
}

TEST_F(CollectionVariableTest, TheReadyMadeCollectionsGiveTypedAccess) {
    const auto assets = game.Author<ScriptableObjectListSO>(
        "mixed", "ScriptableObjectListSO: {initialValue: [{IntVariable: {}}, numbers]}");
    // An item of another type leaves a null in its place, so positions match the authored list.
    EXPECT_EQ(assets->GetGenericList<NumberList>(), (std::vector<Ref<NumberList>>{nullptr, list}));

    const auto icons =
        game.Author<EnumIconDictionarySO>("icons", "EnumIconDictionarySO: {initialValue: {Fruit.Apple: ~}}");
    // Every item is spelt as nothing, but an add would still leave its plus sign. The empty string
    // at the end therefore shows that this Set reports nothing.
    Listen(icons, [](auto) { return std::string(); });
    const auto sprite = CreateAsset<Sprite>();
    icons->Set(Fruit::Pear, sprite);
    EXPECT_EQ(icons->Get(Fruit::Pear).Get(), sprite.get());
    EXPECT_FALSE(icons->Get(Fruit::Apple));
    // Apple counts as an entry although its icon is null.
    EXPECT_EQ(icons->Count(), 2);
    EXPECT_EQ(heard, "");
}
