#pragma once

#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/object/Payload.h"

/// Writes down every raise of one code, with its values, while it lasts.
class BusLog : public Engine::Record {
public:
    explicit BusLog(Engine::EnumValue code) {
        Quenloft::Events::GameEventHandler::AddActionEvent(
            code, Engine::Listener<const Engine::Payload&>(
                      this, [this](const Engine::Payload& payload) { raises.push_back(payload); }));
    }

    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;

    std::vector<Engine::Payload> raises;
};
