/*
 * Compares the clock with the C library's time and converts UTC to local time under zones set
 * through TZ.
 */
#include "host/system/SystemClock.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

using namespace Engine;

TEST(SystemClock, TellsTheTimeAndFollowsTheZoneThroughSummerTime) {
    const SystemClock clock;
    EXPECT_NEAR(static_cast<double>(clock.UtcNow().UnixSeconds() - std::time(nullptr)), 0, 60);

    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(clock.ToLocal(DateTime(2025, 1, 15, 12)), DateTime(2025, 1, 15, 13));
    EXPECT_EQ(clock.ToLocal(DateTime(2025, 7, 15, 12)), DateTime(2025, 7, 15, 14));

    // POSIX offsets count westward, so 01:00 UTC becomes 21:30 on the day before.
    setenv("TZ", "NST3:30", 1);
    EXPECT_EQ(clock.ToLocal(DateTime(2025, 1, 15, 1)), DateTime(2025, 1, 14, 21, 30));
    unsetenv("TZ");
}
