/*
 * Forwards three engine callbacks to the event bus as event codes; GameEventHandler logs what a
 * listener throws, so no exception comes back to the engine.
 */
#include "core/events/ApplicationLifecycleEventNotifier.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"

using Quenloft::Events::GameEventHandler;

void ApplicationLifecycleEventNotifier::OnApplicationFocus(bool hasFocus) {
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationFocus, {hasFocus});
}

void ApplicationLifecycleEventNotifier::OnApplicationPause(bool isPaused) {
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationPause, {isPaused});
}

void ApplicationLifecycleEventNotifier::OnApplicationQuit() {
    // Sends the default empty payload, so listeners must not expect a value here.
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
}
