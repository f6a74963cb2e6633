/*
 * Turns a DateTime into text by walking a pattern from left to right. An empty or one-letter
 * format is first exchanged for a full pattern, either a fixed one written with the invariant
 * culture or one taken from the culture's fields. FormatDateByPattern then cuts tokens off the
 * front until nothing is left, and AppendToken tells it how many characters each one took. Nothing
 * is kept between calls.
 */
#include "engine/base/DateFormat.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

// A run of one of these letters is a field. Other letters, such as the T in the sortable pattern,
// are copied as they are.
constexpr std::string_view fieldLetters = "dMyHhmsfFt";
// A tick is 100 nanoseconds, so seven decimals show a second in full.
constexpr size_t fractionDigits = 7;

std::string Padded(std::int64_t value, size_t width) {
    return fmt::format("{:0{}}", value, width);
}

std::string FractionOfSecond(DateTime time, size_t count) {
    if (count > fractionDigits) {
        throw FormatError("A date format can show no more than seven decimals of a second");
    }
    // Padding to seven digits first keeps the leading zeros: 50 ms is 500,000 ticks, "0500000",
    // and a count of 2 gives "05". The rest is cut off, not rounded.
    return Padded(time.Ticks() % TimeSpan::ticksPerSecond, fractionDigits).substr(0, count);
}

/// What a run of `count` times one of the field letters stands for.
std::string Field(char letter, size_t count, DateTime time, const Culture& culture) {
    // Numbers other than the year and the fraction get at most two digits of padding, so "HHHH"
    // reads like "HH".
    const size_t width = std::min<size_t>(count, 2);
    switch (letter) {
        case 'd':
            return count <= 2 ? Padded(time.Day(), width)
                              : (count == 3 ? culture.shortDayNames : culture.dayNames)[time.DayOfWeek()];
        case 'M':
            // Months count from 1 but the name arrays from 0.
            return count <= 2 ? Padded(time.Month(), width)
                              : (count == 3 ? culture.shortMonthNames : culture.monthNames)[time.Month() - 1];
        case 'y':
            // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and "yyyyy"
            // gives "02005".
            return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'H':
            return Padded(time.Hour(), width);
        case 'h':
            // Maps 0 to 12, 12 to 12 and 13 to 1, so midnight and noon are both written as 12.
            return Padded((time.Hour() + 11) % 12 + 1, width);
        case 'm':
            return Padded(time.Minute(), width);
        case 's':
            return Padded(time.Second(), width);
        case 'f':
            return FractionOfSecond(time, count);
        case 'F': {
            const std::string fraction = FractionOfSecond(time, count);
            // "2500000" becomes "25". When all digits are zeros, the search returns npos, which
            // wraps to 0 when 1 is added, and the result is empty.
            return fraction.substr(0, fraction.find_last_not_of('0') + 1);
        }
        default: {
            // Of the field letters only 't' is left here. Noon already counts as PM.
            const std::string& designator = time.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
            return count == 1 ? Utf8::Left(designator, 1) : designator;
        }
    }
}

/// Appends what the start of `pattern` stands for, and returns how much of the pattern that took.
size_t AppendToken(std::string& text, std::string_view pattern, DateTime time, const Culture& culture) {
    const char symbol = pattern.front();
    if (Contains(fieldLetters, pattern.substr(0, 1))) {
        // A run that reaches the end of the pattern makes the search return npos, hence the
        // minimum.
        const size_t count = std::min(pattern.find_first_not_of(symbol), pattern.size());
        const std::string field = Field(symbol, count, time, culture);
        // A trimmed fraction that comes out empty takes the point before it along: "ss.FFF" at
        // seven seconds sharp gives "07", not "07.".
        if (symbol == 'F' && field.empty() && text.ends_with('.')) {
            text.pop_back();
        }
        text += field;
        return count;
    }

    if (symbol == '\'' || symbol == '"' || symbol == '\\') {
        // A backslash takes just the next character, a quote runs to its twin. An unclosed quote
        // yields npos and a backslash at the very end yields 1, so the one test below catches
        // both.
        const size_t last = symbol == '\\' ? 1 : pattern.find(symbol, 1);
        if (last >= pattern.size()) {
            throw FormatError(fmt::format("A date format ends in the middle of {}", pattern));
        }
        text += pattern.substr(1, symbol == '\\' ? 1 : last - 1);
        return last + 1;
    }

    if (symbol == ':') {
        text += culture.timeSeparator;
    } else if (symbol == '/') {
        text += culture.dateSeparator;
    } else if (symbol != '%') {
        // A % writes nothing. It makes the format longer than one letter, so that "%d" is read as
        // a pattern.
        text += symbol;
    }
    return 1;
}

std::string FormatDateByPattern(DateTime time, std::string_view pattern, const Culture& culture) {
    std::string text;
    while (!pattern.empty()) {
        // AppendToken takes at least one character or throws, so the loop ends.
        pattern.remove_prefix(AppendToken(text, pattern, time, culture));
    }
    return text;
}

/// The pattern of a standard format that is the same in every culture; empty for the others.
std::string_view InvariantPattern(char letter) {
    switch (letter) {
        case 's':
            return "yyyy-MM-ddTHH:mm:ss";
        case 'u':
            return "yyyy-MM-dd HH:mm:ssZ";
        case 'o':
        case 'O':
            return "yyyy-MM-ddTHH:mm:ss.fffffff";
        case 'r':
        case 'R':
            // The quotes are needed, as a bare M would be written as the month.
            return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        default:
            return {};
    }
}

std::string CulturePattern(char letter, const Culture& culture) {
    switch (letter) {
        case 'd':
            return culture.shortDatePattern;
        case 'D':
            return culture.longDatePattern;
        case 't':
            return culture.shortTimePattern;
        case 'T':
            return culture.longTimePattern;
        case 'f':
            return culture.longDatePattern + " " + culture.shortTimePattern;
        case 'F':
            return culture.longDatePattern + " " + culture.longTimePattern;
        case 'g':
            return culture.shortDatePattern + " " + culture.shortTimePattern;
        case 'G':
            return culture.shortDatePattern + " " + culture.longTimePattern;
        case 'm':
        case 'M':
            return culture.monthDayPattern;
        case 'y':
        case 'Y':
            return culture.yearMonthPattern;
        default:
            throw FormatError(fmt::format("\"{}\" is not a date format", letter));
    }
}

}  // namespace

std::string FormatDate(DateTime time, std::string_view format, const Culture& culture) {
    if (format.size() > 1) {
        return FormatDateByPattern(time, format, culture);
    }

    const char letter = format.empty() ? 'G' : format.front();
    if (const std::string_view pattern = InvariantPattern(letter); !pattern.empty()) {
        // The invariant culture keeps names and separators from following the caller's culture.
        return FormatDateByPattern(time, pattern, Culture::Invariant());
    }
    return FormatDateByPattern(time, CulturePattern(letter, culture), culture);
}

}  // namespace Engine
