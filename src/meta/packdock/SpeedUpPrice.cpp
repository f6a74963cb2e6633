/*
 * Turns the seconds left of an unlock into unrounded currency units, and puts a price that the
 * caller has already rounded into a text format. The rate and the currency are read from the
 * current dock configuration at each call.
 */
#include "meta/packdock/SpeedUpPrice.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "meta/packdock/GachaPackDockConfigs.h"
#include "meta/packdock/GachaPackDockSlot.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;

namespace SpeedUpPrice {

float Units(double seconds) {
    return static_cast<float>(seconds) /
           static_cast<float>(GachaPackDockConfigs::Current().SPEED_UP_TIME_AMOUNT_PER_CURRENCY_UNIT);
}

double SecondsLeft(const GachaPackDockSlot& slot) {
    // A negative duration becomes 0 here, because std::clamp is undefined when its upper bound
    // lies below its lower one.
    const double whole = std::max(slot.UnlockedDuration(), 0);
    return std::clamp(slot.RemainingTimeFromSeconds().TotalSeconds(), 0.0, whole);
}

std::string Text(const std::string& format, int price) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    const Ref<CurrencySO> currency =
        currencies ? currencies->GetCurrencySO(GachaPackDockConfigs::Current().SPEED_UP_CONVERT_CURRENCY_TYPE)
                   : nullptr;
    const std::string withPrice = ReplaceAll(format, "{value}", std::to_string(price));
    // Without a manager or a currency the picture is left empty and the price still shows.
    return ReplaceAll(withPrice, "{sprite}", currency ? currency->TMPSprite() : "");
}

}  // namespace SpeedUpPrice
