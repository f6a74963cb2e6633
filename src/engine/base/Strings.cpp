/*
 * Searches, splits and trims text by narrowing views over it, and copies only where the result has
 * to own its characters. The comparisons that ignore case compare the capitals that Utf8::ToUpper
 * gives for both sides.
 */
#include "engine/base/Strings.h"

#include "engine/base/Utf8.h"

namespace Engine {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty pattern would be found at 0 and remove nothing, so the loop would never end.
    if (!from.empty()) {
        for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
            result.append(text.substr(0, at)).append(to);
            text.remove_prefix(at + from.size());
        }
    }
    result += text;
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) {
        return {};
    }
    // In " ab " the first is 1 and the last is 2, so the length is 2. The result points into the
    // caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(Utf8::ToUpper(text), Utf8::ToUpper(part));
}

bool EqualsIgnoreCase(std::string_view first, std::string_view second) {
    return Utf8::ToUpper(first) == Utf8::ToUpper(second);
}

}  // namespace Engine
