/*
 * Holds the application's one clock and forwards each question to it. Current puts a ManualClock
 * in place when there is none, so passing null to Use brings that default back at the next read.
 */
#include "engine/services/Clock.h"

#include <utility>

#include "engine/base/Static.h"

namespace Engine::Clock {
namespace {

Static<std::shared_ptr<IClock>> installed;

}  // namespace

void Use(std::shared_ptr<IClock> clock) {
    *installed = std::move(clock);
}

std::shared_ptr<const IClock> Current() {
    if (!*installed) {
        *installed = std::make_shared<ManualClock>();
    }
    return *installed;
}

DateTime UtcNow() {
    return Current()->UtcNow();
}

DateTime LocalNow() {
    return Current()->LocalNow();
}

DateTime ToLocal(DateTime utc) {
    return Current()->ToLocal(utc);
}

std::int64_t UnixSeconds() {
    return UtcNow().UnixSeconds();
}

}  // namespace Engine::Clock
