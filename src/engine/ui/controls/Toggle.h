#pragma once

#include "engine/object/EventList.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A switch that a tap turns on or off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEventData& event) override;

    /// On every change, whether the player made it or code.
    EventList<bool> onValueChanged;

protected:
    void OnWake() override;

private:
    void ShowState();

    bool isOn = false;
    /// Optional: active only while the toggle is on.
    Ref<SceneObject> checkmark;
};

}  // namespace Engine
