/*
 * Offers currency gains and spends to the manager's loggers. Both functions forward their
 * arguments unchanged through SendToLoggers and differ only in the ILogger method they call.
 */
#include "puzzle/analytics/EconomyEvent.h"

#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/SendToLoggers.h"

using namespace Engine;

namespace Carrowind {

void EconomyEvent::LogSourceEvent(Manager manager, CurrencyType currencyType, int amount,
                                  const std::string& location, const std::string& itemId,
                                  Ref<GA_LevelData> currentLevelInfo) {
    // The callback captures by reference, so it is valid only while this call lasts.
    SendToLoggers<ILogger>(manager, [&](ILogger& logger) {
        logger.LogSourceEvent(currencyType, amount, location, itemId, currentLevelInfo);
    });
}

// The amount is passed on with the sign it came with; the direction is told by the method called,
// not by the number.
void EconomyEvent::LogSinkEvent(Manager manager, CurrencyType currencyType, int amount,
                                const std::string& location, const std::string& itemId,
                                Ref<GA_LevelData> currentLevelInfo) {
    SendToLoggers<ILogger>(manager, [&](ILogger& logger) {
        logger.LogSinkEvent(currencyType, amount, location, itemId, currentLevelInfo);
    });
}

}  // namespace Carrowind
