#pragma once

#include <chrono>
#include <thread>

/// For what another process or thread does in real time: whether `condition` comes true before long.
template <class Condition>
[[nodiscard]] bool Eventually(Condition&& condition) {
    using namespace std::chrono;

    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}
