#pragma once

#include "engine/scene/Component.h"

/// Puts the application's focus, pause and quit on the event bus.
class ApplicationLifecycleEventNotifier : public Engine::Component {
protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
};
