/*
 * Holds the one generator that all shuffles share, so each shuffle continues its sequence instead
 * of seeding anew.
 */
#include "core/helpers/ListExt.h"

#include "engine/base/Static.h"
#include "engine/services/Clock.h"

using namespace Engine;

namespace {

struct ClockSeededSource : RandomSource {
    ClockSeededSource() : RandomSource(Clock::UtcNow().Ticks()) {}
};

Static<ClockSeededSource> generator;

}  // namespace

RandomSource& VantorGames::Utils::ListExt::Generator() {
    return *generator;
}
