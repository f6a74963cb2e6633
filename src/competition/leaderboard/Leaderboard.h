#pragma once

#include <memory>
#include <vector>

#include "competition/leaderboard/PersonalInfo.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

class LeaderboardManagerSO;
class LeaderboardRow;

namespace Engine {
class RectMask;
}

/// The leaderboard on screen: a scrolling list of the top ranks, and a pinned section of a few rows around
/// the player's rank that keeps the player in sight. When the player's part of the ranking scrolls into the
/// list, the section travels with it, so that its rows seem to be the list's own; scrolled further, the
/// section sticks to the top of the list.
class Leaderboard : public Engine::Component {
public:
    using Row = Engine::Ref<LeaderboardRow>;

    static void Describe(Engine::Type<Leaderboard>& type);

    /// Fills the list and the section from the ranking as it stands.
    void Refresh();
    /// The list's rows: those already under the row parent, then new ones up to the top count.
    virtual void GenerateEntries();
    /// Makes the section's rows anew, the player's in its place among them.
    virtual void UpdatePlayerSection();
    /// Hides the rows that have no one of their own to show: near the very top, where the rows above the
    /// player's would have no rank, all but the player's; and those below the last player.
    virtual void HandleSpecialCase(const std::vector<Row>& sectionRows);
    /// The list row that shows the section's first entry, if the list reaches that far.
    virtual void FindMergeRow();
    /// Puts a new row from the template in place of the old, at that place among the section's children.
    virtual Row ChangeRowType(Row rowTemplate, int position, Row oldRow);

    const std::vector<Row>& Rows() const { return rows; }
    Row PlayerRow() const { return playerRow; }
    /// None while the section rests.
    Row MergeRow() const { return mergeRow; }

protected:
    void OnStart() override;

private:
    /// After every frame's updates, the section follows its merge row between its resting place and the top
    /// of the list.
    void OnLateFrame() override;

    std::vector<Row> SectionRows() const;
    /// How far below the player's row a section row still has an entry of its own.
    int LastOffsetWithAPlayer() const;
    void ShowEntry(LeaderboardRow& row, const PersonalInfo& player, int rank, int medals) const;
    void PlaceSection(float localY);
    void SetMerged(bool isMerged);
    void SetMasked(bool isMasked);

    int topCount = 20;
    int rankCap = 200;
    Engine::Ref<LeaderboardManagerSO> leaderboardManagerSO;
    Engine::Ref<Engine::Transform> rowParent;
    Engine::Ref<Engine::RectTransform> playerSection;
    Row playerRow;
    Engine::Ref<Engine::RectTransform> scrollView;
    Engine::Ref<Engine::RectMask> mask;
    Row rowPrefab;
    /// Element i makes a section row that shows entry i.
    std::vector<Row> topRowPrefabs;
    Row bottomRowPrefab;
    Row playerRowPrefab;

    std::vector<Row> rows;
    std::vector<Row> disabledRows;
    // Heights are of the board's origin, in the world's units.
    float topRowLocalY = 0;
    int playerSectionMinRank = 0;
    Row mergeRow;
    float basePlayerSectionLocalY = 0;
    Engine::Vector3 playerSectionPos;
    Engine::Vector2 baseScrollViewSize;
    Engine::Vector2 mergedScrollViewSize;
    bool merged = false;
    bool masked = false;
};
