#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

namespace Carrowind {

/// Reports every logged gain and spend of currency at once, in whole units.
class EconomyEventLogger : public Engine::Component {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleAccquireResource(const Engine::Payload& parameters);
    void HandleConsumeResource(const Engine::Payload& parameters);
};

}  // namespace Carrowind
