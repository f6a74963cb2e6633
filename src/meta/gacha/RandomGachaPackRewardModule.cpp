/*
 * Draws a pack from its collection and starts the pack opening through an event, making no cards
 * itself.
 */
#include "meta/gacha/RandomGachaPackRewardModule.h"

#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/ResourceLocation.h"

using namespace Engine;

namespace GachaSystem::Core {

void RandomGachaPackRewardModule::Describe(Type<RandomGachaPackRewardModule>& type) {
    type.Base<RewardModule>();
    type.Field("gachaPackCollection", &RandomGachaPackRewardModule::m_GachaPackCollection);
}

void RandomGachaPackRewardModule::SetResourceLocationProvider(
    std::shared_ptr<IResourceLocationProvider> value) {
    resourceLocationProvider = std::move(value);
}

void RandomGachaPackRewardModule::GrantReward() {
    const Ref<GachaPack> pack = m_GachaPackCollection->GetRandom();
    if (!pack) {
        return;
    }
    // This has to come before the event, since a pack may look up its location while it generates
    // cards. It is written even when it is null, which clears a provider left on the pack by an
    // earlier grant.
    pack->SetResourceLocationProvider(resourceLocationProvider);

    // The payload carries a list, so the single pack is wrapped in one.
    const std::vector<std::shared_ptr<GachaPack>> packs{pack.Share()};
    Quenloft::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                                               Payload{Value(), packs, Value()});
}

}  // namespace GachaSystem::Core
