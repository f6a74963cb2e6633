#pragma once

#include <vector>

#include "core/helpers/IRandomizable.h"
#include "engine/object/Asset.h"
#include "engine/object/Ref.h"

namespace GachaSystem::Core {

class GachaPack;
class RandomPackStrategySO;

/// The packs that a reward may grant, each with its weight, and the strategy that draws one of them.
class GachaPacksCollection : public Engine::Asset {
public:
    /// A pack and its raw weight: the weights are not scaled to add up to 1 before a draw.
    struct PackRngInfo : IRandomizable {
        static void Describe(Engine::Type<PackRngInfo>& type);

        PackRngInfo() = default;
        PackRngInfo(Engine::Ref<GachaPack> pack, float probability) : pack(pack), probability(probability) {}

        float Probability() const override { return probability; }
        void SetProbability(float value) override { probability = value; }

        Engine::Ref<GachaPack> pack;
        float probability = 0;
    };

    static void Describe(Engine::Type<GachaPacksCollection>& type);

    virtual const std::vector<PackRngInfo>& PackRngInfos() const { return packRngInfos; }
    /// The packs whose weight is not exactly 0, in order.
    virtual std::vector<Engine::Ref<GachaPack>> GetAllAvailablePacks() const;
    /// The strategy's pick; none when the weights fall short of the draw.
    virtual Engine::Ref<GachaPack> GetRandom() const;

    Engine::Ref<RandomPackStrategySO> RandomPackStrategy() const { return randomPackStrategySO; }

private:
    std::vector<PackRngInfo> packRngInfos;
    Engine::Ref<RandomPackStrategySO> randomPackStrategySO;
};

}  // namespace GachaSystem::Core
