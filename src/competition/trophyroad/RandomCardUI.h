#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "meta/items/RarityType.h"

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

/// A small card that stands for a number of items of one rarity, on the background of that rarity.
class RandomCardUI : public Engine::Component {
public:
    struct RarityBackgroundMapping {
        static void Describe(Engine::Type<RarityBackgroundMapping>& type);

        RarityType rarity = RarityType::Common;
        Engine::Ref<Engine::Image> backgroundImage;
    };

    static void Describe(Engine::Type<RandomCardUI>& type);

    /// Shows "x" and the amount. A rarity that no mapping names leaves the background as it was; of several
    /// mappings of one rarity the last wins.
    virtual void Setup(RarityType rarity, int amount);

private:
    std::vector<RarityBackgroundMapping> rarityBackgroundMappings;
    Engine::Ref<Engine::TextGraphic> amountText;
    Engine::Ref<Engine::Image> currentBackgroundImage;
};
