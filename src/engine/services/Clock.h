#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/base/DateTime.h"

namespace Engine {

/// The date and time of day in the world outside, which may jump either way. Safe to read on any thread.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant, summer time included.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;

    DateTime ToLocal(DateTime utc) const { return utc + LocalOffset(utc); }
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
};

/// A clock that moves only when told to. It starts at noon UTC on 2025-01-15, in a zone without offset.
class ManualClock : public IClock {
public:
    DateTime UtcNow() const override { return now; }
    TimeSpan LocalOffset(DateTime) const override { return offset; }

    void SetUtcNow(DateTime utc) { now = utc; }
    void SetLocalNow(DateTime local) { now = local - offset.load(); }
    void SetLocalOffset(TimeSpan aheadOfUtc) { offset = aheadOfUtc; }
    void Advance(TimeSpan span) { now = now.load() + span; }

private:
    std::atomic<DateTime> now = DateTime(2025, 1, 15, 12);
    std::atomic<TimeSpan> offset;
};

/// The application's clock: a ManualClock until another is installed. Main thread only.
namespace Clock {

void Use(std::shared_ptr<IClock> clock);
/// The clock itself, for code that must read it on another thread.
std::shared_ptr<const IClock> Current();

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);
/// Whole seconds since 1970-01-01 00:00 UTC.
std::int64_t UnixSeconds();

}  // namespace Clock

}  // namespace Engine
