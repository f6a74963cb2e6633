/*
 * Derives the names of an item that logs and analytics use from the name of its asset.
 * AnalyticsName takes InternalName, which is empty while the module has no item, and passes it to
 * the static AnalyticsNameOf. That function removes the spaces and, when the text after the first
 * space is the number zero, also spells out the zeros. The authored display name plays no part in
 * this.
 */
#include "meta/items/NameItemModule.h"

#include <algorithm>
#include <charconv>

#include "engine/content/Type.h"
#include "meta/items/ItemSO.h"

namespace {

/// Whether the text, white space around it allowed, is a whole decimal integer, and that it is zero.
bool IsTheNumberZero(std::string_view text) {
    const auto notSpace = [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    // Text of white space alone leaves first at the end and last at the beginning, so the test is
    // >= rather than ==.
    if (first >= last) {
        return false;
    }
    std::string_view number(first, last);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off here.
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check rejects trailing text such as "0a", and a number too large for long long fails
    // through the error code.
    return error == std::errc() && end == number.data() + number.size() && value == 0;
}

}  // namespace

void NameItemModule::Describe(Engine::Type<NameItemModule>& type) {
    type.Base<ItemModule>();
    type.Field("displayName", &NameItemModule::m_DisplayName);
}

std::string NameItemModule::InternalName() const {
    const auto item = GetItemSO();
    return item ? item->Name() : std::string();
}

std::string NameItemModule::AnalyticsName() const {
    return AnalyticsNameOf(InternalName());
}

std::string NameItemModule::AnalyticsNameOf(const std::string& assetName) {
    const size_t space = assetName.find(' ');
    // Only the first space splits the name: "Avatar 0" tests "0", while "Blue Hat 0" tests "Hat
    // 0", which is no number, and so ends as "BlueHat0".
    const bool isZero = IsTheNumberZero(space == std::string::npos ? assetName : assetName.substr(space + 1));

    std::string spaceless;
    for (const char c : assetName) {
        if (c != ' ') {
            spaceless += c;
        }
    }
    if (!isZero) {
        return spaceless;
    }

    std::string named;
    for (const char c : spaceless) {
        // Each zero digit is replaced, not just the last number: "Avatar 00" becomes
        // "AvatarDefaultDefault".
        named += c == '0' ? std::string("Default") : std::string(1, c);
    }
    return named;
}
