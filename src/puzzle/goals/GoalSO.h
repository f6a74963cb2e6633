#pragma once

#include "engine/object/Asset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "puzzle/PuzzleTypes.h"

namespace Carrowind {

/// The look of one colour: what its boxes, coloured drones and trucks are drawn with.
class GoalSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<GoalSO>& type);

    Carrowind::ColorType ColorType() const { return colorType; }
    Engine::Ref<Engine::Material> BoxMaterial() const { return boxMaterial; }
    Engine::Ref<Engine::Material> GoalMaterial() const { return goalMaterial; }
    Engine::Ref<Engine::Material> DroneMaterial() const { return droneMaterial; }
    Engine::Ref<Engine::Material> TruckSlotMaterial() const { return truckSlotMaterial; }
    Engine::Ref<Engine::Sprite> BubbleChat() const { return bubbleChat; }
    Engine::Ref<Engine::Material> FragileDecal() const { return fragileDecal; }
    Engine::Ref<Engine::Material> FragileTruckDecal() const { return fragileTruckDecal; }

private:
    Carrowind::ColorType colorType = Carrowind::ColorType::Red;
    Engine::Ref<Engine::Material> boxMaterial;
    Engine::Ref<Engine::Material> goalMaterial;   ///< A truck's body.
    Engine::Ref<Engine::Material> droneMaterial;  ///< Coloured drones only; normal ones are white.
    Engine::Ref<Engine::Material> truckSlotMaterial;
    Engine::Ref<Engine::Sprite> bubbleChat;  ///< Over a truck that waits for fragile boxes.
    Engine::Ref<Engine::Material> fragileDecal;
    Engine::Ref<Engine::Material> fragileTruckDecal;
};

}  // namespace Carrowind
