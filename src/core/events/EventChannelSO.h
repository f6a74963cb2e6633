#pragma once

#include <string>

#include "core/events/EventCode.h"
#include "engine/content/Type.h"
#include "engine/object/CallbackList.h"
#include "engine/object/Payload.h"

/// An event that is an asset, so that raiser and listeners need only refer to the same file.
class BaseEventChannelSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<BaseEventChannelSO>& type);

protected:
    BaseEventChannelSO() = default;

    std::string m_Description;  ///< A note for authors.
    Quenloft::Events::EventCode m_EventCode;
};

/// A channel that carries a value.
template <class T>
class GenericEventChannelSO : public BaseEventChannelSO {
public:
    static void Describe(Engine::Type<GenericEventChannelSO>& type) {
        type.template Base<BaseEventChannelSO>();
        type.Operation("RaiseEvent", &GenericEventChannelSO::RaiseEvent);
    }

    void RaiseEvent(const T& parameter) { onEventRaised.Invoke(parameter); }

    Engine::CallbackList<const T&> onEventRaised;

protected:
    GenericEventChannelSO() = default;
};

/// A channel that carries a payload. With an event code, it passes on each raise of that code on the bus.
class ParamsEventChannelSO : public GenericEventChannelSO<Engine::Payload> {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A channel without a value. With an event code, it passes on each raise of that code on the bus.
class VoidEventChannelSO : public BaseEventChannelSO {
public:
    static void Describe(Engine::Type<VoidEventChannelSO>& type);

    void RaiseEvent() { onEventRaised.Invoke(); }

    Engine::CallbackList<> onEventRaised;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
