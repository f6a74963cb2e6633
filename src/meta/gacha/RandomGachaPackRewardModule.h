#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "meta/items/RewardModule.h"

class IResourceLocationProvider;

namespace GachaSystem::Core {

class GachaPacksCollection;

/// Grants a pack drawn from a collection, by handing it to the pack opening, which draws, grants and shows
/// its cards.
class RandomGachaPackRewardModule : public RewardModule {
public:
    static void Describe(Engine::Type<RandomGachaPackRewardModule>& type);

    Engine::Ref<GachaPacksCollection> GachaPackCollection() const { return m_GachaPackCollection; }
    /// Where the currency cards of the pack book their grant. The owner sets it before granting, and it
    /// stays on the shared module.
    std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider() const {
        return resourceLocationProvider;
    }
    void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value);

    /// Raises UnpackEventCode::OnUnpackStart with [none, the drawn pack, none]; nothing when no pack is
    /// drawn.
    void GrantReward() override;

private:
    Engine::Ref<GachaPacksCollection> m_GachaPackCollection;
    std::shared_ptr<IResourceLocationProvider> resourceLocationProvider;
};

}  // namespace GachaSystem::Core
