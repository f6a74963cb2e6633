/*
 * Runs an asset's enable and disable hooks, each only when its flag really changes.
 */
#include "engine/object/Asset.h"

#include <utility>

#include "engine/base/Log.h"

namespace Engine {

std::shared_ptr<Asset> AssetLifecycle::Adopt(std::unique_ptr<Asset> asset) {
    return {asset.release(), [](Asset* released) {
                // OnDisable runs while Refs to the asset still find it; they empty before its
                // destructor starts.
                Disable(*released);
                released->MarkDestroyed();
                delete released;
            }};
}

void AssetLifecycle::Enable(Asset& asset) {
    if (!std::exchange(asset.isEnabled, true)) {
        Guarded([&] { asset.OnEnable(); });
    }
}

void AssetLifecycle::Disable(Asset& asset) {
    if (std::exchange(asset.isEnabled, false)) {
        Guarded([&] { asset.OnDisable(); });
    }
}

}  // namespace Engine
