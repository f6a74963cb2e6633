#pragma once

#include "engine/scene/Component.h"
#include "presentation/motion/VirtualJoyStickSharedData.h"

/// Reads the primary pointer as an on-screen joystick: a press anywhere starts a drag from that point, and
/// the release ends it. It registers itself with its shared data when it wakes.
class VirtualJoyStick : public Engine::Component, public VirtualJoyStickSharedData::Source {
public:
    static void Describe(Engine::Type<VirtualJoyStick>& type);

    Engine::Vector3 GetCurrent() const override { return current; }
    Engine::Vector3 GetMouseDown() const override { return mouseDown; }
    bool GetDragging() const override { return dragging; }

protected:
    void OnWake() override;

private:
    void OnFrame() override;

    Engine::Ref<VirtualJoyStickSharedData> data;
    Engine::Vector3 current;
    Engine::Vector3 mouseDown;
    bool dragging = false;
};
