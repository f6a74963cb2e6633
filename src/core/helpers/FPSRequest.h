#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::Utils {

/// When it wakes, asks for a frame rate in place of vertical sync.
class FPSRequest : public Engine::Component {
public:
    static void Describe(Engine::Type<FPSRequest>& type);

protected:
    void OnWake() override;

private:
    int targetFPS = 60;
};

}  // namespace VantorGames::Utils
