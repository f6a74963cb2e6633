/*
 * Builds a Culture from the C library's data for the user's locale. ReadSystemCulture opens the
 * locale, and if it is usable, ReadNumbers and ReadDates overwrite the defaults of a fresh
 * Culture. The locale's date and time formats go through ToDatePattern, and a format that it
 * cannot express leaves the default pattern in place.
 */
#include "host/system/SystemCulture.h"

#include <climits>
#include <clocale>
#include <map>

#include <langinfo.h>

#include "engine/base/Strings.h"

namespace Engine {
namespace {

/// The user's locale, without making it the process's: files are read and written the same everywhere.
class Locale {
public:
    Locale() = default;
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    ~Locale() {
        if (handle) {
            freelocale(handle);
        }
    }

    bool IsUsable() const {
        // The handle is tested first, because Text must not be called with a null one. Plain "C"
        // already fails on its codeset, but "C.UTF-8" would pass that, so it is refused by name.
        return handle && Text(CODESET) == "UTF-8" && !Text(_NL_LOCALE_NAME(LC_NUMERIC)).starts_with("C.");
    }

    std::string Text(nl_item item) const { return nl_langinfo_l(item, handle); }

    // Relies on the items of a group being numbered in sequence, as DAY_1 to DAY_7 are. The
    // array's length decides how many are read.
    template <size_t Count>
    void ReadNames(nl_item first, std::array<std::string, Count>& names) const {
        for (std::string& name : names) {
            name = Text(first++);
        }
    }

private:
    // The empty name selects the locale from the environment. The handle is null when that locale
    // is not installed.
    locale_t handle = newlocale(LC_ALL_MASK, "", nullptr);
};

void ReadNumbers(const Locale& locale, Culture& culture) {
    culture.decimalSeparator = locale.Text(RADIXCHAR);
    // Few fonts have the narrow no-break space.
    culture.groupSeparator = ReplaceAll(locale.Text(THOUSEP), "\u202F", "\u00A0");

    culture.groupSizes.clear();
    for (const char size : locale.Text(GROUPING)) {
        // Each byte is the size of one group, counted from the decimal separator: bytes 3 and 2
        // give {3, 2}, as in 12,34,567. CHAR_MAX means no further grouping and is stored as 0, as
        // is a negative byte.
        culture.groupSizes.push_back(size > 0 && size != CHAR_MAX ? size : 0);
    }
    if (culture.groupSizes.empty()) {
        culture.groupSizes = {0};
    }
}

void ReadDates(const Locale& locale, Culture& culture) {
    locale.ReadNames(DAY_1, culture.dayNames);
    locale.ReadNames(ABDAY_1, culture.shortDayNames);
    locale.ReadNames(MON_1, culture.monthNames);
    locale.ReadNames(ABMON_1, culture.shortMonthNames);
    culture.amDesignator = locale.Text(AM_STR);
    culture.pmDesignator = locale.Text(PM_STR);
    culture.shortDatePattern = ToDatePattern(locale.Text(D_FMT)).value_or(culture.shortDatePattern);
    culture.longTimePattern = ToDatePattern(locale.Text(T_FMT)).value_or(culture.longTimePattern);
}

}  // namespace

Culture ReadSystemCulture() {
    Culture culture;
    if (const Locale locale; locale.IsUsable()) {
        ReadNumbers(locale, culture);
        ReadDates(locale, culture);
    }
    return culture;
}

// Works from the front, taking either a run of literal text or one two-character conversion each
// time. "%d.%m" becomes dd, then '.' in quotes, then MM.
std::optional<std::string> ToDatePattern(std::string_view format) {
    static const std::map<char, std::string_view> counterparts = {
        {'d', "dd"}, {'e', "d"},    {'m', "MM"},       {'b', "MMM"},         {'B', "MMMM"},
        {'y', "yy"}, {'Y', "yyyy"}, {'H', "HH"},       {'I', "hh"},          {'M', "mm"},
        {'S', "ss"}, {'p', "tt"},   {'T', "HH:mm:ss"}, {'r', "hh:mm:ss tt"},
    };

    std::string pattern;
    while (!format.empty()) {
        const std::string_view literal = format.substr(0, format.find('%'));
        if (!literal.empty()) {
            // A quote inside the literal closes the quoted run, is added with a backslash, and
            // opens a new run.
            pattern += "'" + ReplaceAll(literal, "'", R"('\'')") + "'";
            format.remove_prefix(literal.size());
        } else if (format.size() > 1 && counterparts.contains(format[1])) {
            pattern += counterparts.at(format[1]);
            format.remove_prefix(2);
        } else {
            // Ends here for a conversion outside the table, such as "%-d" or "%%", and for a lone
            // "%" at the end.
            return std::nullopt;
        }
    }
    return pattern;
}

}  // namespace Engine
