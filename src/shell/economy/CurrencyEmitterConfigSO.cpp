/*
 * Lists the settings of the icon flights by name and turns an amount of currency into a number of
 * icons through that currency's own curve.
 */
#include "shell/economy/CurrencyEmitterConfigSO.h"

#include "engine/base/Numbers.h"

void CurrencyEmitterConfigSO::Describe(Engine::Type<CurrencyEmitterConfigSO>& type) {
    type.Field("emitDuration", &CurrencyEmitterConfigSO::emitDuration);
    type.Field("moveDuration", &CurrencyEmitterConfigSO::moveDuration);
    type.Field("startRadius", &CurrencyEmitterConfigSO::startRadius);
    type.Field("endRadius", &CurrencyEmitterConfigSO::endRadius);
    type.Field("currencyIconAmountCurve", &CurrencyEmitterConfigSO::currencyIconAmountCurve);
    type.Field("radiateDuration", &CurrencyEmitterConfigSO::radiateDuration);
    type.Field("delayToMove", &CurrencyEmitterConfigSO::delayToMove);
    type.Field("initScale", &CurrencyEmitterConfigSO::initScale);
    type.Field("radiateDelayRange", &CurrencyEmitterConfigSO::radiateDelayRange);
    type.Field("moveDelayRange", &CurrencyEmitterConfigSO::moveDelayRange);
}

// The result is not held to a range, so a curve that dips below zero gives a negative count. A
// curve value of 2.5 gives 2 icons and 3.5 gives 4.
int CurrencyEmitterConfigSO::GetIconAmount(CurrencyType type, float amountOfCurrency) const {
    Engine::AnimationCurve curve;
    if (!currencyIconAmountCurve.TryGetValue(type, curve)) {
        return 0;
    }
    return Engine::RoundToInt(curve.Evaluate(amountOfCurrency));
}
