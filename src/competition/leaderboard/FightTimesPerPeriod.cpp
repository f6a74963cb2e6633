/*
 * Binds the content keys Seconds and Times to a schedule row's private numbers.
 */
#include "competition/leaderboard/FightTimesPerPeriod.h"

#include "engine/content/Type.h"

void FightTimesPerPeriod::Describe(Engine::Type<FightTimesPerPeriod>& type) {
    type.Field("Seconds", &FightTimesPerPeriod::seconds);
    type.Field("Times", &FightTimesPerPeriod::times);
}
