#pragma once

#include "puzzle/tutorials/BoardHintFTUE.h"

namespace Carrowind {

class DroneGroup;

/// Introduces coloured drones: it lights one shape of the first deal and every box of its coloured drone's
/// colour; passed by the first grab of any coloured drone.
class ColoredDroneFTUE : public BoardHintFTUE {
public:
    static void Describe(Engine::Type<ColoredDroneFTUE>& type);

    void HandleOnRetrieveDrone(const Engine::Payload& parameters);
    void HandleOnCheckColoredDrone(const Engine::Payload& parameters);

    Engine::Ref<DroneGroup> CurrentHighlightDrone() const { return currentHighlightDrone; }

protected:
    void OnWake() override;
    void OnDestroy() override;
    void LightUp() override;
    void PutOutOthers() override;

private:
    int highlightDroneIndex = 0;
    Engine::Ref<DroneGroup> currentHighlightDrone;
};

}  // namespace Carrowind
