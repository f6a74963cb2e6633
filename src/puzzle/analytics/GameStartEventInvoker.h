#pragma once

#include "engine/scene/Component.h"

namespace Carrowind {

/// Reports the start of the game once, as it starts itself.
class GameStartEventInvoker : public Engine::Component {
protected:
    void OnStart() override;
};

}  // namespace Carrowind
