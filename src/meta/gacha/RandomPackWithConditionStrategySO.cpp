/*
 * Draws from a fixed table first and by weight only where the table has no column for the draw.
 * GetRandom lays out the packs of the given list as the table asks, tries the number of wins
 * against row 0, then the stored position against the whole table, and last the weighted draw of
 * the base. Past the wins stage each call moves the stored position, so calling it just to look
 * ahead would use up a step.
 */
#include "meta/gacha/RandomPackWithConditionStrategySO.h"

#include <algorithm>

#include "core/data/TypedVariables.h"
#include "engine/content/Type.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "meta/gacha/GachaPack.h"

using namespace Engine;

namespace GachaSystem::Core {

void RandomPackWithConditionStrategySO::Describe(Type<RandomPackWithConditionStrategySO>& type) {
    type.Base<RandomPackStrategySO>();
    type.Field("currentChosenArena", &RandomPackWithConditionStrategySO::m_CurrentChosenArena);
    type.Field("encodingNumberVariable", &RandomPackWithConditionStrategySO::m_EncodingNumberVariable);
    type.Field("gachaPackTypeArr2D", &RandomPackWithConditionStrategySO::m_GachaPackTypeArr2D);
}

RandomPackWithConditionStrategySO::GachaPackType RandomPackWithConditionStrategySO::GetPackType(
    const GachaPack& pack) {
    const std::string& name = pack.Name();
    // A name that holds both words counts as Classic. Renaming a pack asset can change its kind
    // and so its place in the table.
    if (name.find("Classic") != std::string::npos) {
        return GachaPackType::Classic;
    }
    if (name.find("Great") != std::string::npos) {
        return GachaPackType::Great;
    }
    return GachaPackType::Ultra;
}

RandomPackWithConditionStrategySO::Rows RandomPackWithConditionStrategySO::BuildRows(
    const std::vector<GachaPacksCollection::PackRngInfo>& infos) const {
    Rows rows;
    for (size_t row = 0; row < rows.size() && row < m_GachaPackTypeArr2D.size(); ++row) {
        for (const GachaPackType kind : m_GachaPackTypeArr2D[row]) {
            // Takes the first pack of the kind and ignores its weight, so even one of weight 0 can
            // come from the table.
            const auto found =
                std::ranges::find_if(infos, [kind](const GachaPacksCollection::PackRngInfo& info) {
                    return info.pack && GetPackType(*info.pack) == kind;
                });
            // A kind without a pack still takes up its column, which keeps the later columns in
            // place. A draw that lands on it gives none and does not go on to the weights.
            rows[row].push_back(found == infos.end() ? nullptr : found->pack);
        }
    }
    return rows;
}

int RandomPackWithConditionStrategySO::WonMatches() const {
    const auto arena = m_CurrentChosenArena->GetValue();
    return arena ? arena->TotalNumOfWonMatches() : 0;
}

Ref<GachaPack> RandomPackWithConditionStrategySO::GetRandom(
    const std::vector<GachaPacksCollection::PackRngInfo>& infos) {
    const Rows rows = BuildRows(infos);

    const int wins = WonMatches();
    // With five entries in row 0, wins 0 to 4 pick columns 0 to 4. The position is untouched, and
    // the pack stays the same until the number of wins changes.
    if (wins >= 0 && wins < static_cast<int>(rows[0].size())) {
        return rows[0][wins];
    }

    const int position = m_EncodingNumberVariable->GetValue();
    // The step is stored before the table is read, so it also counts when the draw falls back to
    // the weights. Position 102 reads row 1, column 2 and leaves 103 behind.
    m_EncodingNumberVariable->SetValue(position + 1);
    const int row = position / positionsPerRow;
    const int column = position % positionsPerRow;
    if (row >= 0 && row < rowCount && column >= 0 && column < static_cast<int>(rows[row].size())) {
        return rows[row][column];
    }

    const Ref<GachaPack> pack = RandomPackStrategySO::GetRandom(infos);
    // Overwrites the step stored above. If position 7 fell back to the weights, a Great pack sets
    // 100, an Ultra pack sets 200, and a Classic pack or none leaves 8.
    if (pack && GetPackType(*pack) == GachaPackType::Great) {
        m_EncodingNumberVariable->SetValue(positionsPerRow);
    } else if (pack && GetPackType(*pack) == GachaPackType::Ultra) {
        m_EncodingNumberVariable->SetValue(2 * positionsPerRow);
    }
    return pack;
}

}  // namespace GachaSystem::Core
