#pragma once

#include "engine/services/Clock.h"

namespace Engine {

/// The machine's own date, time and time zone.
class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime utc) const override;
};

}  // namespace Engine
