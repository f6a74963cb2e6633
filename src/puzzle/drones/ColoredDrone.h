#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/goals/GoalSO.h"

namespace Carrowind {

/// A drone of one colour, which takes only boxes of that colour, fragile ones included.
class ColoredDrone : public Drone {
public:
    static void Describe(Engine::Type<ColoredDrone>& type);

    /// Refuses, with an error, anything but a ColorType in `inputs[0]`.
    bool ValidateDrone(const Engine::Payload& inputs) const override;

    /// Takes the look's colour: the body its drone material, the emblem its box material, which carries the
    /// colour's emblem.
    void SetColor(Engine::Ref<GoalSO> goalSO);

    Carrowind::ColorType ColorType() const { return colorType; }

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> emblemRenderers;
    Carrowind::ColorType colorType = Carrowind::ColorType::Red;
};

}  // namespace Carrowind
