#include "host/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

// Reads the system clock in TimeSpan ticks counted from the Unix epoch, and looks up how far local
// time is from UTC at a given instant.
DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

    // Rounds down, also for times before 1970, where a plain cast would round up towards zero.
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemClock::LocalOffset(DateTime utc) const {
    // localtime_r alone would not notice that the player has changed the zone.
    tzset();

    const std::time_t instant = utc.UnixSeconds();
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 3600 means one hour
    // ahead. An instant that cannot be converted gets a zero offset.
    return localtime_r(&instant, &local) ? TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::ticksPerSecond)
                                         : TimeSpan();
}

}  // namespace Engine
