/*
 * Takes a program's options and words out of its argument list one by one, so that whatever is
 * left at the end is unknown. TakeNumber and TakeSize parse what TakeText finds, and Finish throws
 * for the first leftover. Take the options before the words, because TakeWord refuses an argument
 * that starts with "--".
 */
#include "host/system/CommandLine.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Engine {
namespace {

constexpr std::uint64_t largestSide = 8192;

// Accepts the text only if it is digits from end to end: "12" passes, while "", "-1", "12a" and a
// number too large for 64 bits give none.
std::optional<std::uint64_t> ParseDigits(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Zero for anything but a length that a window can have.
int ParseSide(std::string_view text) {
    // The limit is checked at 64 bits, before the cast, so a huge number cannot wrap into a
    // plausible int.
    const std::uint64_t side = ParseDigits(text).value_or(0);
    return side <= largestSide ? static_cast<int>(side) : 0;
}

}  // namespace

bool CommandLine::TakeFlag(std::string_view name) {
    // Removes every repeat of the flag. "--name=1" does not match and stays for Finish to report.
    return std::erase(arguments, name) > 0;
}

std::optional<std::string> CommandLine::TakeText(std::string_view name) {
    const std::string joined = std::string(name) + '=';

    std::optional<std::string> value;
    for (auto argument = arguments.begin(); argument != arguments.end();) {
        if (argument->starts_with(joined)) {
            value = argument->substr(joined.size());
            argument = arguments.erase(argument);
        } else if (*argument != name) {
            ++argument;
        } else if (argument + 1 != arguments.end() && !argument[1].starts_with("--")) {
            // The value is the next argument unless that begins with "--", so "-5" is accepted
            // here. A value that does begin with "--" has to be written as "--name=--value".
            value = argument[1];
            argument = arguments.erase(argument, argument + 2);
        } else {
            value = "";
            break;
        }
    }

    // Reached with "" when the name stands last or before another option, or when the last
    // "--name=" has nothing after it.
    if (value == "") {
        throw UsageError(fmt::format("{} needs a value", name));
    }
    return value;
}

std::optional<std::uint64_t> CommandLine::TakeNumber(std::string_view name) {
    const std::optional<std::string> text = TakeText(name);
    if (text && !ParseDigits(*text)) {
        throw UsageError(fmt::format("{} needs a whole number, not '{}'", name, *text));
    }
    return text ? ParseDigits(*text) : std::nullopt;
}

std::optional<Vector2Int> CommandLine::TakeSize(std::string_view name) {
    const std::optional<std::string> text = TakeText(name);
    if (!text) {
        return std::nullopt;
    }

    const std::vector<std::string> sides = Split(*text, 'x');
    Vector2Int size(ParseSide(sides.front()), ParseSide(sides.back()));
    // "640" splits into one part, which is then both front and back, so the count has to be
    // checked as well as the sides.
    if (sides.size() != 2 || size.x == 0 || size.y == 0) {
        throw UsageError(fmt::format("{} needs WxH, each from 1 to {}, not '{}'", name, largestSide, *text));
    }
    return size;
}

std::string CommandLine::TakeWord(std::string_view meaning) {
    if (arguments.empty()) {
        throw UsageError(fmt::format("expected {}", meaning));
    }
    if (arguments.front().starts_with("--")) {
        // Cannot return here, since the list is not empty: an option that nobody took is reported
        // as unknown instead of passing for a word.
        Finish();
    }

    std::string word = std::move(arguments.front());
    arguments.erase(arguments.begin());
    return word;
}

void CommandLine::Finish() const {
    if (!arguments.empty()) {
        throw UsageError(fmt::format("unknown argument '{}'", arguments.front()));
    }
}

}  // namespace Engine
