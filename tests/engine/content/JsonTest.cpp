/*
 * Sends DataNode trees through ParseJson and ToJson and checks that text, order and quoting
 * survive the trip. Quoting is what separates the number 1 from the string "1", so it is checked
 * apart from the text. Malformed or too deeply nested input has to end in a DataError, and for the
 * parser its message opens with the source name that the caller gave.
 */
#include "engine/content/Json.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, ReadsATreeInOrderAndWritesItBack) {
    const std::string text = R"({"z":[1,"1",true,null,{}],"a":{"line\n\"":"é\u0000"},"":[]})";
    const DataNode root = ParseJson(text, "reply");

    const auto& items = root.Find("z")->Items();
    EXPECT_FALSE(items[0].IsQuoted());
    EXPECT_TRUE(items[1].IsQuoted());
    EXPECT_TRUE(items[3].IsNull());
    EXPECT_EQ(root.Find("a")->Find("line\n\"")->Text(), "é\0"s);
    EXPECT_EQ(ToJson(root), text);
}

TEST(Json, EveryWordComesBackAsItWasWritten) {
    const struct {
        std::vector<std::string> words;
        bool becomeStrings;
    } cases[] = {
        {{"0", "-0", "-0.0", "false", "0.1", "1e-45", "3.4028235e+38", "0.30000000000000004"}, false},
        {{"-9223372036854775808", "18446744073709551615", "123456789012345678901234567890"}, false},
        {{"nan", "-inf", "1e999", "007", "+1", ".5", "1 ", "1\0x"s, "", "null", "[1]", "Red"}, true},
    };
    for (const auto& [words, becomeStrings] : cases) {
        for (const std::string& word : words) {
            // The scalar carries no quotes, so ToJson has to choose: 0.1 goes out bare, while 007
            // is no JSON number and goes out as a string.
            const DataNode read = ParseJson(ToJson(DataNode::Scalar(word, {})), "word");
            EXPECT_EQ(read.Text(), word);
            EXPECT_EQ(read.IsQuoted(), becomeStrings) << word;
        }
    }
}

TEST(Json, BrokenUtf8IsWrittenAsReplacementCharacters) {
    DataNode map = DataNode::Map({});
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the string ends too
    // early.
    map.Add("k\xFF", DataNode::Quoted("Zo\xC3", {}));
    EXPECT_EQ(ToJson(map), "{\"k\uFFFD\":\"Zo\uFFFD\"}");
}

TEST(Json, MalformedTextIsADataErrorWithItsPlace) {
    const struct {
        std::string text, place;
    } cases[] = {
        {"", "reply:1:"},
        {"{\n\"a\": [1,\n", "reply:3:"},
        {"{} x", "reply:1:"},
        {"{}\n\0x"s, "reply:2:"},
        {"\"\xFF\"", "reply:1:"},
        {"1e999", "reply:1:"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "reply: the data is too deeply nested"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { ParseJson(row.text, "reply"); }, ThrowsMessage<DataError>(StartsWith(row.place)))
            << row.text.substr(0, 20);
    }
}

TEST(Json, WritesNothingThatIsTooDeepToRead) {
    // Depth 96 is the last that passes; with one list more, writer and reader both refuse.
    const DataNode deepest = ParseJson(std::string(96, '[') + std::string(96, ']'), "deep");
    DataNode deeper = DataNode::List({});
    deeper.Append(deepest);

    EXPECT_NO_THROW(ToJson(deepest));
    EXPECT_THROW(ToJson(deeper), DataError);
    EXPECT_THROW(ParseJson('[' + ToJson(deepest) + ']', "deeper"), DataError);
}
