/*
 * Connects channel assets to the event bus for as long as they are enabled. OnEnable registers
 * RaiseEvent under the asset's code, and OnDisable removes the same pairing of object and method.
 * A channel without a code stays off the bus and is raised directly.
 */
#include "core/events/EventChannelSO.h"

#include "core/events/GameEventHandler.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void BaseEventChannelSO::Describe(Type<BaseEventChannelSO>& type) {
    type.Field("description", &BaseEventChannelSO::m_Description);
    type.Field("eventCode", &BaseEventChannelSO::m_EventCode);
}

void ParamsEventChannelSO::OnEnable() {
    // AddActionEvent throws when given no code, hence the check.
    if (const EnumValue code = m_EventCode) {
        GameEventHandler::AddActionEvent(code, {this, &ParamsEventChannelSO::RaiseEvent});
    }
}

void ParamsEventChannelSO::OnDisable() {
    if (const EnumValue code = m_EventCode) {
        GameEventHandler::RemoveActionEvent(code, {this, &ParamsEventChannelSO::RaiseEvent});
    }
}

void VoidEventChannelSO::Describe(Type<VoidEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>();
    type.Operation("RaiseEvent", &VoidEventChannelSO::RaiseEvent);
}

void VoidEventChannelSO::OnEnable() {
    if (const EnumValue code = m_EventCode) {
        // This RaiseEvent takes no argument, so it joins the list that runs before the payload
        // listeners.
        GameEventHandler::AddActionEvent(code, {this, &VoidEventChannelSO::RaiseEvent});
    }
}

void VoidEventChannelSO::OnDisable() {
    if (const EnumValue code = m_EventCode) {
        GameEventHandler::RemoveActionEvent(code, {this, &VoidEventChannelSO::RaiseEvent});
    }
}
