#pragma once

#include "engine/object/CallbackList.h"

/// A moment that code can listen to. It is a record so that one event can be relayed to another:
/// `source.Add({&event, &SubscriptionEvent::Invoke})`.
class SubscriptionEvent : public Engine::Record {
public:
    void Subscribe(Engine::Listener<> listener) { sEvent.Add(std::move(listener)); }
    /// Takes out the listener's last subscription only.
    void Unsubscribe(const Engine::Listener<>& listener) { sEvent.Remove(listener); }
    void Invoke() { sEvent.Invoke(); }

private:
    Engine::CallbackList<> sEvent;
};
