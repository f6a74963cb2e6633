/*
 * Keeps two maps from event code to listener list, one for listeners without an argument and one
 * for those that take the payload. Adding creates a code's list on demand, while removing and
 * raising only look it up. Both maps are static, so all callers share one bus.
 */
#include "core/events/GameEventHandler.h"

#include <stdexcept>

#include "engine/base/Log.h"

using namespace Engine;

namespace Quenloft::Events {
namespace {

// Turns a missing code into an exception, so that none can become a key in the maps.
EnumValue Required(EnumValue code) {
    if (!code) {
        throw std::invalid_argument("No event code was given");
    }
    return code;
}

/// Runs `use` on the code's list, if it has one.
template <class Events, class Use>
void WithList(Events& events, EnumValue code, Use use) {
    // A find adds no entry, unlike operator[]; otherwise a mere raise would make IsEventExists
    // true.
    if (const auto found = events.find(Required(code)); found != events.end()) {
        use(found->second);
    }
}

}  // namespace

void GameEventHandler::AddActionEvent(EnumValue code, Listener listener) {
    (*s_ActionEventDictionary)[Required(code)].Add(std::move(listener));
}

void GameEventHandler::AddActionEvent(EnumValue code, ParamListener listener) {
    (*s_ParamActionEventDictionary)[Required(code)].Add(std::move(listener));
}

void GameEventHandler::RemoveActionEvent(EnumValue code, const Listener& listener) {
    Guarded([&] { WithList(*s_ActionEventDictionary, code, [&](auto& list) { list.Remove(listener); }); });
}

void GameEventHandler::RemoveActionEvent(EnumValue code, const ParamListener& listener) {
    Guarded(
        [&] { WithList(*s_ParamActionEventDictionary, code, [&](auto& list) { list.Remove(listener); }); });
}

void GameEventHandler::RemoveActionEvent(EnumValue code) {
    // Empties the lists but keeps their entries, so IsEventExists stays true for the code.
    Guarded([code] {
        WithList(*s_ActionEventDictionary, code, [](auto& list) { list.Clear(); });
        WithList(*s_ParamActionEventDictionary, code, [](auto& list) { list.Clear(); });
    });
}

void GameEventHandler::Invoke(EnumValue code, const Payload& payload) {
    // The check for a missing code runs inside the try as well, so raising with none is logged and
    // not thrown.
    try {
        WithList(*s_ActionEventDictionary, code, [](const auto& list) { list.Invoke(); });
        WithList(*s_ParamActionEventDictionary, code, [&](const auto& list) { list.Invoke(payload); });
    } catch (...) {
        Log::Error("{}", code ? code.Name() : "No event code");
        Log::CurrentException();
    }
}

bool GameEventHandler::IsEventExists(EnumValue code) {
    // The left side runs first and throws on a missing code, so the right side needs no check.
    return s_ActionEventDictionary->contains(Required(code)) || s_ParamActionEventDictionary->contains(code);
}

int GameEventHandler::ListenerCount() {
    int count = 0;
    for (const auto& [code, list] : *s_ActionEventDictionary) {
        count += list.Count();
    }
    for (const auto& [code, list] : *s_ParamActionEventDictionary) {
        count += list.Count();
    }
    return count;
}

void GameEventHandler::ClearAllActionEvents() {
    // Drops the entries too, so IsEventExists is false until a listener is added for the code
    // again.
    s_ActionEventDictionary->clear();
    s_ParamActionEventDictionary->clear();
}

}  // namespace Quenloft::Events
