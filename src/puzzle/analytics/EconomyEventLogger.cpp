/*
 * Bridges the economy codes on the bus to the analytics events. Both handlers hand their payload
 * to Report, which unpacks it, adds the manager and the level context, and calls the sender it was
 * given. The two paths therefore read payloads by the same rules, and a change to the payload's
 * form has to be made only in Report.
 */
#include "puzzle/analytics/EconomyEventLogger.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "puzzle/analytics/EconomyEvent.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/economy/ResourceLocation.h"

using namespace Engine;
using namespace Quenloft::Events;
using VantorGames::Analytics::AnalyticsManager;

namespace Carrowind {
namespace {

using Send = void (*)(EconomyEvent::Manager, CurrencyType, int, const std::string&, const std::string&,
                      Ref<GA_LevelData>);

// The raisers always pass [CurrencyType, amount, ResourceLocation, item id]; a payload of another form
// throws, and the bus logs it.
void Report(const Payload& parameters, Send send) {
    // Tested before the payload is read, so without a manager even a malformed payload passes
    // silently.
    if (!AnalyticsManager::Instance()) {
        return;
    }

    // Items are read by position, so the raisers' order matters. The amount is cut to whole units:
    // 12.75 is reported as 12.
    const auto currencyType = parameters[0].Get<CurrencyType>();
    // Currency assets pass a float, the level's win reward an int.
    const int amount = TruncateToInt(static_cast<float>(parameters[1].TryGetNumber().value()));
    // Loggers receive the location as its member name, so renaming a member changes what is
    // reported.
    const std::string location = NameOf(parameters[2].Get<ResourceLocation>());
    const auto itemId = parameters[3].Get<std::string>();
    send(AnalyticsManager::Instance(), currencyType, amount, location, itemId, GA_LevelData::Instance());
}

}  // namespace

// Gains and spends have separate codes and handlers, so neither handler has to work out the
// direction from the payload.
void EconomyEventLogger::OnStart() {
    GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource,
                                     {this, &EconomyEventLogger::HandleAccquireResource});
    GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource,
                                     {this, &EconomyEventLogger::HandleConsumeResource});
}

void EconomyEventLogger::OnDestroy() {
    GameEventHandler::RemoveActionEvent(EconomyEventCode::AcquireResource,
                                        {this, &EconomyEventLogger::HandleAccquireResource});
    GameEventHandler::RemoveActionEvent(EconomyEventCode::ConsumeResource,
                                        {this, &EconomyEventLogger::HandleConsumeResource});
}

void EconomyEventLogger::HandleAccquireResource(const Payload& parameters) {
    // LogSourceEvent and LogSinkEvent share the signature of Send, which lets a plain function
    // pointer choose between them.
    Report(parameters, &EconomyEvent::LogSourceEvent);
}

void EconomyEventLogger::HandleConsumeResource(const Payload& parameters) {
    Report(parameters, &EconomyEvent::LogSinkEvent);
}

}  // namespace Carrowind
