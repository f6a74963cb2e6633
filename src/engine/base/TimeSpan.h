#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "engine/base/Numbers.h"

namespace Engine {

/// A length of time, positive or negative, in ticks of 100 nanoseconds. It stops growing at some 14,600
/// years, further than any two dates lie apart, so its arithmetic never overflows.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // To the nearest tick; NaN gives zero.
    static TimeSpan FromSeconds(double count) { return FromUnits(count, ticksPerSecond); }
    static TimeSpan FromHours(double count) { return FromUnits(count, ticksPerHour); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The parts as a clock shows them (hours up to 23, and so on), each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator-(TimeSpan span) { return TimeSpan(-span.ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks + b.ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks - b.ticks); }

private:
    static constexpr std::int64_t maxTicks = std::numeric_limits<std::int64_t>::max() / 2;

    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(Clamp(ticks, -maxTicks, maxTicks)) {}

    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks = 0;
};

}  // namespace Engine
