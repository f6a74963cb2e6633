/*
 * Converts between ticks and calendar fields by way of std::chrono, which counts days from 1970,
 * so days are shifted by unixEpochDay in both directions. Values are checked before they become a
 * DateTime: the constructor and FromTicks throw when one is out of range, while ParseTicks returns
 * none.
 */
#include "engine/base/DateTime.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/NumberFormat.h"

namespace Engine {
namespace {

constexpr std::int64_t lastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.
// The days from 0001-01-01 to 1970-01-01, which are 719162.
constexpr std::int64_t unixEpochDay = DateTime::UnixEpoch().Ticks() / TimeSpan::ticksPerDay;

bool IsWithin(std::int64_t value, std::int64_t first, std::int64_t last) {
    return value >= first && value <= last;
}

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks() / TimeSpan::ticksPerDay - unixEpochDay));
}

std::int64_t TicksOfDate(int year, int month, int day) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The parts are tested as plain ints, because the chrono types are narrower and need not hold
    // a wild value unchanged. ok() then refuses days such as 30 February.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31) || !date.ok()) {
        throw std::out_of_range(fmt::format("{}-{}-{} is not a date", year, month, day));
    }
    return (std::chrono::sys_days(date).time_since_epoch().count() + unixEpochDay) * TimeSpan::ticksPerDay;
}

std::int64_t TicksOfTime(int hour, int minute, int second, int millisecond) {
    // A leap second, written as 60, is refused.
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59) ||
        !IsWithin(millisecond, 0, 999)) {
        throw std::out_of_range(
            fmt::format("{}:{}:{}.{} is not a time of day", hour, minute, second, millisecond));
    }
    // The milliseconds of a day reach 86,399,999 at most, which fits an int.
    return (((hour * 60 + minute) * 60 + second) * 1000 + millisecond) * TimeSpan::ticksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : ticks(TicksOfDate(year, month, day) + TicksOfTime(hour, minute, second, millisecond)) {}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (!IsWithin(ticks, 0, lastTick)) {
        throw std::out_of_range(fmt::format("{} ticks lie outside the years 1 to 9999", ticks));
    }
    return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Seconds within the years 1 to 9999 stay far below 2 to the 53rd, so the double holds them
    // exactly.
    return UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    const std::optional<std::int64_t> ticks = ParseLong(text);
    if (!ticks || !IsWithin(*ticks, 0, lastTick)) {
        return std::nullopt;
    }
    // This constructor checks nothing, so the range test has to come first.
    return DateTime(*ticks);
}

std::int64_t DateTime::UnixSeconds() const {
    // Both tick counts are positive or zero, so each division rounds down. Half a second before
    // 1970 gives -1; dividing the difference instead would give 0.
    return ticks / TimeSpan::ticksPerSecond - UnixEpoch().ticks / TimeSpan::ticksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

}  // namespace Engine
