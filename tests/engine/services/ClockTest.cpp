/*
 * Installs a manual clock, reads local and Unix time from it, and returns to the default clock
 * with ResetStatics().
 */
#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include "engine/base/Static.h"

using namespace Engine;

TEST(Clock, ReadsTheInstalledClockUntilTheApplicationEnds) {
    const DateTime defaultTime = Clock::UtcNow();
    const auto clock = std::make_shared<ManualClock>();
    Clock::Use(clock);
    clock->SetLocalOffset(TimeSpan::FromHours(-5));
    clock->SetLocalNow(DateTime(1970, 1, 1, 20));
    clock->Advance(TimeSpan::FromSeconds(1));

    EXPECT_EQ(Clock::LocalNow(), DateTime(1970, 1, 1, 20, 0, 1));
    // 20:00 at five hours behind UTC is 01:00 on the next day, 25 hours after the epoch, plus the
    // second advanced.
    EXPECT_EQ(Clock::UnixSeconds(), 25 * 3600 + 1);

    ResetStatics();
    EXPECT_EQ(Clock::LocalNow(), defaultTime);
}
