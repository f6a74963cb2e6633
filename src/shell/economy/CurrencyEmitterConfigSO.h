#pragma once

#include "core/data/SerializedDictionary.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector.h"
#include "engine/content/Type.h"
#include "engine/object/Asset.h"
#include "shell/economy/CurrencyType.h"

/// How reward icons fly: their timing, their scatter, and how many of them an amount of each currency shows.
/// Times are seconds and distances canvas units.
class CurrencyEmitterConfigSO : public Engine::Asset {
public:
    using IconCurves =
        Quenloft::SerializedDataStructure::SerializedDictionary<CurrencyType, Engine::AnimationCurve>;

    static void Describe(Engine::Type<CurrencyEmitterConfigSO>& type);

    /// The type's curve at the amount, rounded half to even. A type without a curve shows no icon.
    int GetIconAmount(CurrencyType type, float amountOfCurrency) const;

    float emitDuration = 1;  ///< The interval pattern lets all its icons go over this time.
    float moveDuration = 0.5f;
    float startRadius = 100;
    float endRadius = 0;
    IconCurves currencyIconAmountCurve;

    // The radiate pattern: icons pop out around the start, pause, and fly.
    float radiateDuration = 0.2f;
    float delayToMove = 0.3f;
    float initScale = 1.3f;
    Engine::Vector2 radiateDelayRange{0, 0.3f};  ///< Spread over the icons, from the first to the last.
    Engine::Vector2 moveDelayRange{0, 0.3f};     ///< A random extra wait for each icon before it flies.
};
