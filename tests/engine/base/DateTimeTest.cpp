/*
 * Tests dates, time spans and their text form. A date is a count of ticks of 100 nanoseconds from
 * the start of the year 1 to the end of 9999; leaving that range by construction or arithmetic
 * throws, while text that cannot be parsed gives no value. Formatting is checked against one fixed
 * moment with small, distinct parts, so that swapped or unpadded fields show.
 */
#include "engine/base/DateTime.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/DateFormat.h"

using namespace Engine;

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
    // Rounds down and not toward zero: half a second before 1970 belongs to second -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).UnixSeconds(), -1);
    // 2024 is a leap year, so the 25.5 hours run through 29 February.
    EXPECT_EQ(DateTime(2024, 2, 28, 23) + TimeSpan::FromHours(25.5), DateTime(2024, 3, 1, 0, 30));
    EXPECT_EQ((DateTime(2025, 1, 1, 23, 59, 59) - DateTime(2025, 1, 1, 20, 0, 0, 500)).TotalSeconds(),
              14398.5);
    EXPECT_EQ(DateTime::ParseTicks("10000000"), DateTime(1, 1, 1, 0, 0, 1));
}

TEST(DateTime, RefusesToLeaveItsRange) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    // 257 would become 1, a valid month, if it were cut to eight bits before the check.
    EXPECT_THROW(DateTime(2025, 257, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime() - TimeSpan::FromTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 1, 1) + TimeSpan::FromSeconds(INFINITY), std::out_of_range);
    // Turning this into ticks would overflow 64 bits, so the range has to be checked before
    // multiplying.
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()), std::out_of_range);
    // The last text is one tick past the end of the year 9999.
    for (const char* text : {"", "soon", "-1", "3155378976000000000"}) {
        EXPECT_EQ(DateTime::ParseTicks(text), std::nullopt) << text;
    }
}

TEST(TimeSpan, SplitsIntoPartsWithTheSignOfTheWhole) {
    // Parts are cut toward zero, so -3903.9 has -3 seconds. 59.9999999999 is less than a tick
    // short of a minute and is rounded to it before it is split. NaN counts as zero.
    const struct {
        double total;
        int days, hours, minutes, seconds;
    } cases[] = {
        {3903, 0, 1, 5, 3},          {90000, 1, 1, 0, 0}, {-3903.9, 0, -1, -5, -3},
        {59.9999999999, 0, 0, 1, 0}, {NAN, 0, 0, 0, 0},
    };
    for (const auto& [total, days, hours, minutes, seconds] : cases) {
        const TimeSpan span = TimeSpan::FromSeconds(total);
        EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()),
                  std::tuple(days, hours, minutes, seconds))
            << total;
    }
}

TEST(DateFormat, WritesStandardAndCustomFormats) {
    const DateTime time(2024, 3, 9, 15, 4, 5, 60);
    // A lone letter names a standard format, and a % before it makes it a custom one. F drops
    // trailing zeros: 60 milliseconds give 06 for FFF, while for a single F nothing is left and
    // the point goes too.
    const struct {
        const char *format, *expected;
    } cases[] = {
        {"", "03/09/2024 15:04:05"},
        {"f", "Saturday, 09 March 2024 15:04"},
        {"O", "2024-03-09T15:04:05.0600000"},
        {"R", "Sat, 09 Mar 2024 15:04:05 GMT"},
        {"ddMMHHmmsstt", "0903150405PM"},
        {"d/M/yy h:m t", "9/3/24 3:4 P"},
        {"s.FFF s.F", "5.06 5"},
        {"'day' d, H\\h", "day 9, 15h"},
        {"%d", "9"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(FormatDate(time, format), expected) << format;
    }
    // Hour 0 is written as 12 on a twelve-hour clock.
    EXPECT_EQ(FormatDate(DateTime(), "ddd yyyy hh tt"), "Mon 0001 12 AM");

    // An unknown standard letter, an open quote, a backslash with nothing after it, and eight
    // fraction digits where a tick allows seven.
    for (const char* format : {"q", "d 'open", "d\\", "ffffffff"}) {
        EXPECT_THROW(FormatDate(time, format), FormatError) << format;
    }
}

TEST(DateFormat, FollowsTheCultureExceptInSortableFormats) {
    // The / and : of a pattern stand for these separators, but the s format ignores them so that
    // its text sorts by time.
    const Culture culture{.dateSeparator = ".", .timeSeparator = "h", .shortDatePattern = "dd/MM/yyyy"};
    EXPECT_EQ(FormatDate(DateTime(2024, 3, 9, 15, 4), "g", culture), "09.03.2024 15h04");
    EXPECT_EQ(FormatDate(DateTime(2024, 3, 9, 15, 4), "s", culture), "2024-03-09T15:04:00");
}
