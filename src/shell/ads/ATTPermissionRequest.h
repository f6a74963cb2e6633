#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::Monetization {

/// Where a platform that asks the player's leave to track them for ads would ask it, before anything else
/// wakes. This one does not ask, so it does nothing.
class ATTPermissionRequest : public Engine::Component {
public:
    static void Describe(Engine::Type<ATTPermissionRequest>& type);
};

}  // namespace VantorGames::Monetization
