#include "engine/base/TimeSpan.h"

#include <cmath>

namespace Engine {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // The whole units are multiplied as integers: a double loses ticks beyond some 28 years.
    const std::int64_t maxUnits = maxTicks / ticksPerUnit + 1;
    const std::int64_t whole = Clamp(TruncateToInt64(count), -maxUnits, maxUnits);
    const std::int64_t rest = RoundToInt64(std::fmod(count, 1.0) * static_cast<double>(ticksPerUnit));
    return TimeSpan(whole * ticksPerUnit + rest);
}

}  // namespace Engine
