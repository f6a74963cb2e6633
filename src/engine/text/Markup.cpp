/*
 * Splits a UTF-8 text into items that carry the size and rise in force where they stand. The rich
 * parser goes from front to back and tries a tag at each '<'. If the tag is refused, that one
 * character becomes an item and reading goes on right after it. Open tags lie on two stacks, whose
 * tops are copied into each new item. The plain variant decodes characters and leaves the
 * defaults.
 */
#include "engine/text/Markup.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

/// In bytes. It keeps a text full of '<' from being searched over and over.
constexpr size_t longestTag = 128;
constexpr float largestNumber = 10000;

/// Removes `prefix` from the text, if it is there in any letter case.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    // The text is left untouched when the prefix does not match, so that several prefixes can be
    // tried in turn.
    const bool isThere = EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// `signAdds`: a signed number is so much more or less than the font size.
std::optional<TextLength> ParseLength(std::string_view text, bool signAdds) {
    // At font size 20, "+4" gives 1 em and 4 units, so 24, and "-20%" gives 0.8 em, so 16. Without
    // `signAdds` the sign is just part of the number.
    const float base = signAdds && (text.starts_with('+') || text.starts_with('-')) ? 1 : 0;
    // `from_chars` takes a minus but no plus. The plus may only go once `base` has been chosen by
    // it.
    TakePrefix(text, "+");

    float number = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // Written as a negation so that "nan", which `from_chars` accepts, is refused too: every
    // comparison with it is false.
    if (error != std::errc() || !(std::abs(number) <= largestNumber)) {
        return std::nullopt;
    }

    const std::string_view unit = text.substr(end - text.data());
    if (unit.empty() || unit == "px") {
        return TextLength{base, number};
    }
    if (unit == "em" || unit == "%") {
        return TextLength{base + (unit == "%" ? number / 100 : number), 0};
    }
    return std::nullopt;
}

/// Turns a text into items, keeping track of the tags that are open.
class Parser {
public:
    // Moves the items out, so a parser is good for one text.
    std::vector<TextItem> Parse(std::string_view text) && {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.substr(0, longestTag).find('>') : text.npos;
            if (close != text.npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                Add(Utf8::TakeFirst(text));
            }
        }
        return std::move(items);
    }

private:
    // The reference holds only until the next item is added, as the vector may then move.
    TextItem& Add(char32_t character) {
        TextItem& item = items.emplace_back();
        item.character = character;
        item.size = sizes.back();
        item.rise = rises.back();
        return item;
    }

    bool ApplyTag(std::string_view tag) {
        if (TakePrefix(tag, "sprite name=")) {
            return AddSpriteByName(Unquoted(tag));
        }
        if (TakePrefix(tag, "sprite=")) {
            return AddSpriteByIndex(Unquoted(tag));
        }
        if (TakePrefix(tag, "size=")) {
            return Open(sizes, ParseLength(Unquoted(tag), true));
        }
        if (TakePrefix(tag, "voffset=")) {
            return Open(rises, ParseLength(Unquoted(tag), false));
        }
        return (EqualsIgnoreCase(tag, "/size") && Close(sizes)) ||
               (EqualsIgnoreCase(tag, "/voffset") && Close(rises));
    }

    bool AddSpriteByName(std::string_view name) {
        // A '<' in here means that the '>' belongs to a later tag. Refusing leaves the beginning
        // as text and lets the inner tag be read in its turn.
        if (name.find('<') != name.npos) {
            return false;
        }
        // Whatever has no picture gives no name, and its tag should not show.
        if (!name.empty()) {
            Add(TextItem::spriteCharacter).spriteName = name;
        }
        return true;
    }

    bool AddSpriteByIndex(std::string_view digits) {
        int index = -1;
        const char* begin = digits.data();
        const char* end = begin + digits.size();
        // Trailing letters stop the number before `end`. An empty value or a number too large for
        // an int leaves `index` at -1, so the second check refuses those.
        if (std::from_chars(begin, end, index).ptr != end || index < 0) {
            return false;
        }
        Add(TextItem::spriteCharacter).spriteIndex = index;
        return true;
    }

    static bool Open(std::vector<TextLength>& open, std::optional<TextLength> length) {
        if (length) {
            open.push_back(*length);
        }
        return length.has_value();
    }

    static bool Close(std::vector<TextLength>& open) {
        // The bottom element is the default and is never removed, so `Add` can rely on `back()`. A
        // closing tag with nothing to close still counts as a tag and does not show.
        if (open.size() > 1) {
            open.pop_back();
        }
        return true;
    }

    std::vector<TextItem> items;
    std::vector<TextLength> sizes{TextItem().size};
    std::vector<TextLength> rises{TextItem().rise};
};

}  // namespace

std::vector<TextItem> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::vector<TextItem> ParsePlainText(std::string_view text) {
    std::vector<TextItem> items;
    while (!text.empty()) {
        items.emplace_back().character = Utf8::TakeFirst(text);
    }
    return items;
}

}  // namespace Engine
