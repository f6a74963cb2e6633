#pragma once

#include <memory>
#include <vector>

#include "meta/gacha/GachaPack.h"

class ShopProductSO;

namespace GachaSystem::Core {

/// A pack whose cards are fixed: those that the scene's card factory makes of its product.
class ManualGachaPack : public GachaPack {
public:
    static void Describe(Engine::Type<ManualGachaPack>& type);

    Engine::Ref<ShopProductSO> ShopProductSO() const { return m_ShopProductSO; }

    /// None without a card factory in the scene. Currency cards book their grant where the pack says.
    std::vector<std::shared_ptr<GachaCard>> GenerateCards() override;

private:
    Engine::Ref<::ShopProductSO> m_ShopProductSO;
};

}  // namespace GachaSystem::Core
