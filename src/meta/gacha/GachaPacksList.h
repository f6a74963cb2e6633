#pragma once

#include <vector>

#include "engine/object/Asset.h"
#include "meta/gacha/GachaPack.h"

namespace GachaSystem::Core {

/// The packs that the game knows by guid, so that stored data which names a pack can find it again.
class GachaPacksList : public Engine::Asset {
public:
    static void Describe(Engine::Type<GachaPacksList>& type);

    virtual const std::vector<Engine::Ref<GachaPack>>& Packs() const { return packs; }
    virtual void SetPacks(std::vector<Engine::Ref<GachaPack>> value) { packs = std::move(value); }

private:
    std::vector<Engine::Ref<GachaPack>> packs;
};

}  // namespace GachaSystem::Core
