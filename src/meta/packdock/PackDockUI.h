#pragma once

#include "engine/scene/Component.h"

class PackDockSlotUI;

/// The dock on screen: one slot view for each of the dock's slots, made when it starts.
class PackDockUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PackDockUI>& type);

protected:
    void OnStart() override;

private:
    Engine::Ref<PackDockSlotUI> slotPrefab;
    Engine::Ref<Engine::Transform> slotContainer;
};
