#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "meta/gacha/GachaCard.h"
#include "meta/items/PvPBoosterType.h"

class PPrefIntVariable;

namespace GachaSystem::Core {

/// A card that grants one PvP booster. Its kind lives in its booster reward module; the card's own map gives
/// each kind its picture and the stored counter that the booster goes to.
class GachaCard_Booster : public GachaCard {
public:
    struct BoosterTypeMap {
        static void Describe(Engine::Type<BoosterTypeMap>& type);

        PvPBoosterType boosterType = PvPBoosterType::Attack;
        Engine::Ref<Engine::Sprite> icon;
        Engine::Ref<PPrefIntVariable> boosterSavingSO;  ///< The stored count of boosters of the kind.
    };

    static void Describe(Engine::Type<GachaCard_Booster>& type);

    /// Attack without a booster reward module.
    virtual PvPBoosterType BoosterType() const;
    /// Sets the kind, and takes the counter and the picture from the kind's map entry when there is one.
    /// Nothing without a booster reward module.
    virtual void SetBoosterType(PvPBoosterType value);

    const std::vector<BoosterTypeMap>& BoosterTypeMapping() const { return boosterTypeMapping; }
    /// The first map entry of the kind; none without one.
    const BoosterTypeMap* FindBoosterByType(PvPBoosterType type) const;
    /// The picture of the card's own kind; none when the map has no entry for it.
    Engine::Ref<Engine::Sprite> GetIconByType() const;

    /// Booster cards of one kind are equal.
    bool Equals(const GachaCard& other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;

    /// A copy whose kind is `parameters[0]` when that is a booster kind.
    std::shared_ptr<GachaCard> Clone(const Engine::Payload& parameters) override;

private:
    std::vector<BoosterTypeMap> boosterTypeMapping;
};

}  // namespace GachaSystem::Core
