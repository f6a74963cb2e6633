/*
 * Replaces the global operator new to count allocations, and reads the kernel's counters for the
 * process's read and write calls.
 */
#include "Measure.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Per thread, so work on other threads does not add to a caller's count.
thread_local std::int64_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would look like a failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::int64_t AllocationCount() {
    return allocationCount;
}

std::int64_t FileCallCount() {
    static std::int64_t ownReads = 0;

    std::ifstream counters("/proc/self/io");
    std::string name;
    std::int64_t value = 0;
    std::int64_t calls = 0;
    while (counters >> name >> value) {
        if (name == "syscr:") {
            calls = value;
        } else if (name == "syscw:") {
            // Each call's own read shows up in later totals, so the first subtracts 0, the second
            // 1.
            return calls + value - ownReads++;
        }
    }
    throw std::runtime_error("This system does not count a process's reads and writes");
}
