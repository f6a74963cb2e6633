/*
 * Sends one radiating batch of 50 premium icons from the source to the destination each time Play
 * runs.
 */
#include "shell/economy/TestCurrecyEmitter.h"

#include "shell/economy/Emission.h"

namespace {

constexpr int iconCount = 50;
// RadiateEmit does not read this value; its timing comes from the emitter's config and
// moveDuration.
constexpr float emitDuration = 1;
constexpr float moveDuration = 0.5f;
constexpr float startRadius = 200;
// Zero makes the icons meet exactly at the destination.
constexpr float endRadius = 0;

}  // namespace

void TestCurrecyEmitter::Describe(Engine::Type<TestCurrecyEmitter>& type) {
    type.Field("currencyIconsEmitter", &TestCurrecyEmitter::currencyIconsEmitter);
    type.Field("source", &TestCurrecyEmitter::source);
    type.Field("destination", &TestCurrecyEmitter::destination);
    type.Operation("Play", &TestCurrecyEmitter::Play);
}

void TestCurrecyEmitter::Play() {
    currencyIconsEmitter
        ->CreateEmission(CurrencyType::Premium, iconCount, source->Position(), destination->Position(),
                         emitDuration, moveDuration, startRadius, endRadius)
        ->RadiateEmit();
}
