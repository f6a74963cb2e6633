#pragma once

#include "engine/scene/Component.h"

class PPrefStringVariable;

namespace GachaSystem::Core {
class GachaPacksList;
}

/// Offers a pack that found the dock full: when its screen opens with such a pack waiting, it shows the
/// replace popup with that pack, once, and forgets it. The pack waits as its guid in a stored text.
class PendingPackOffer : public Engine::Component {
public:
    static void Describe(Engine::Type<PendingPackOffer>& type);

protected:
    void OnStart() override;

private:
    Engine::Ref<PPrefStringVariable> pendingPackGUID;
    /// Where the guid is looked up.
    Engine::Ref<GachaSystem::Core::GachaPacksList> gachaPacksList;
};
