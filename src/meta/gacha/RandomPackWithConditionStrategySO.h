#pragma once

#include <array>
#include <vector>

#include "meta/gacha/RandomPackStrategySO.h"

class IntVariable;
class PvPArenaVariable;

namespace GachaSystem::Core {

/// A scripted draw. While the player's wins in the chosen arena are fewer than the first row of the table,
/// they pick the pack from that row. After that a stored position walks the table: position r * 100 + c
/// names column c of row r. Past the end of a row the draw is by weight, and a drawn Great pack moves the
/// position to the start of row 1, an Ultra pack to the start of row 2.
class RandomPackWithConditionStrategySO : public RandomPackStrategySO {
public:
    enum class GachaPackType { Classic, Great, Ultra };

    static void Describe(Engine::Type<RandomPackWithConditionStrategySO>& type);

    /// By the pack asset's name: "Classic" is tested first, then "Great"; any other pack is Ultra.
    static GachaPackType GetPackType(const GachaPack& pack);

    /// A position outside the three rows falls back to the draw by weight too. Without a chosen arena the
    /// player counts as having won nothing.
    Engine::Ref<GachaPack> GetRandom(const std::vector<GachaPacksCollection::PackRngInfo>& infos) override;

private:
    static constexpr int rowCount = 3;
    static constexpr int positionsPerRow = 100;

    using Rows = std::array<std::vector<Engine::Ref<GachaPack>>, rowCount>;

    Rows BuildRows(const std::vector<GachaPacksCollection::PackRngInfo>& infos) const;
    int WonMatches() const;

    Engine::Ref<PvPArenaVariable> m_CurrentChosenArena;
    Engine::Ref<IntVariable> m_EncodingNumberVariable;  ///< A stored integer keeps the position across runs.
    std::vector<std::vector<GachaPackType>> m_GachaPackTypeArr2D;
};

}  // namespace GachaSystem::Core
