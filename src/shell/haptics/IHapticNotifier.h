#pragma once

#include "engine/object/CallbackList.h"

/// Something that says when a HapticResponse is to begin and to stop.
class IHapticNotifier {
public:
    virtual ~IHapticNotifier() = default;

    Engine::CallbackList<> onBeginHaptic;
    Engine::CallbackList<> onStopHaptic;
};
