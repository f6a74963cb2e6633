#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

/// How often this thread has called operator new.
std::int64_t AllocationCount();

/// How often the process has asked the system to read or write, apart from this function's own reads.
std::int64_t FileCallCount();

/// What one call of something costs.
struct Cost {
    double nanoseconds = std::numeric_limits<double>::infinity();
    double allocations = 0;
    double fileCalls = 0;
};

/// The time is that of the fastest round, which other programs have disturbed least.
template <class Call>
Cost Measure(Call call) {
    constexpr int rounds = 20;
    constexpr int callsPerRound = 100'000;
    constexpr double allCalls = double{rounds} * callsPerRound;

    Cost cost;
    const std::int64_t fileCallsBefore = FileCallCount();
    const std::int64_t allocationsBefore = AllocationCount();

    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < callsPerRound; ++i) {
            call();
        }
        const std::chrono::duration<double, std::nano> taken = std::chrono::steady_clock::now() - start;
        cost.nanoseconds = std::min(cost.nanoseconds, taken.count() / callsPerRound);
    }

    cost.allocations = static_cast<double>(AllocationCount() - allocationsBefore) / allCalls;
    cost.fileCalls = static_cast<double>(FileCallCount() - fileCallsBefore) / allCalls;
    return cost;
}
