#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "puzzle/PuzzleTypes.h"

namespace Carrowind {

/// Reports each power-up taken into use, at the end of the frame in which it took effect.
class BoosterEventLogger : public Engine::Component {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandlePowerUpEnded(const Engine::Payload& parameters);
    Engine::Routine LogAtEndOfFrame(PowerUpType type);
};

}  // namespace Carrowind
