/*
 * Listens for the spend and gain codes and turns each payload into an Entry, in the order raised,
 * so that a test can compare the whole list at once.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/GameEventHandler.h"
#include "shell/economy/CurrencyType.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/economy/ResourceLocation.h"

/// Writes down every spend and gain reported on the bus while it lasts.
class EconomyEvents : public Engine::Record {
public:
    struct Entry {
        EconomyEventCode code;
        CurrencyType type;
        float amount;
        ResourceLocation location;
        std::string itemId;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    EconomyEvents() {
        for (const EconomyEventCode code :
             {EconomyEventCode::ConsumeResource, EconomyEventCode::AcquireResource}) {
            Quenloft::Events::GameEventHandler::AddActionEvent(
                code,
                Engine::Listener<const Engine::Payload&>(this, [this, code](const Engine::Payload& payload) {
                    entries.push_back({code, payload.TryGet<CurrencyType>(0).value(),
                                       payload.TryGet<float>(1).value(),
                                       payload.TryGet<ResourceLocation>(2).value(),
                                       payload.TryGet<std::string>(3).value()});
                }));
        }
    }

    // The listeners capture this object, so a copy would hold a list that nothing adds to.
    EconomyEvents(const EconomyEvents&) = delete;
    EconomyEvents& operator=(const EconomyEvents&) = delete;

    std::vector<Entry> entries;
};
