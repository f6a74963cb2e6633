#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace Engine {

/// A date and time of day in the years 1 to 9999, as ticks of 100 nanoseconds since 0001-01-01 00:00, which
/// is where it starts. It knows no time zone. Whatever would leave the range throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads a stored tick count; none when the text is no integer or lies out of range.
    static std::optional<DateTime> ParseTicks(std::string_view text);

    /// 1970-01-01 00:00.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }

    constexpr std::int64_t Ticks() const { return ticks; }
    /// Whole seconds since 1970-01-01, rounded down.
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;      ///< From 1.
    int Day() const;        ///< From 1.
    int DayOfWeek() const;  ///< 0 is Sunday.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend DateTime operator+(DateTime time, TimeSpan span) { return FromTicks(time.ticks + span.Ticks()); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks - b.ticks); }

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

}  // namespace Engine
