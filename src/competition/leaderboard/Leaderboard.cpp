/*
 * Shows the ranking as a list of rows and a pinned section around the player. OnStart measures the
 * layout, makes the list's rows and calls Refresh, which fills the list and then rebuilds the
 * section. The rebuild ends by choosing mergeRow, the list row that the section is to travel with.
 * After each frame's updates OnLateFrame places the section by that row, then fits the scroll
 * view's size and the mask's padding to where it stands.
 */
#include "competition/leaderboard/Leaderboard.h"

#include <algorithm>

#include "competition/leaderboard/LeaderboardManagerSO.h"
#include "competition/leaderboard/LeaderboardRow.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/RectMask.h"

using namespace Engine;

namespace {

bool IsAt(Vector3 position, Vector3 target) {
    return Approximately(position.x, target.x) && Approximately(position.y, target.y) &&
           Approximately(position.z, target.z);
}

void SetSize(RectTransform& rect, Vector2 size) {
    rect.SetSize(Axis::Horizontal, size.x);
    rect.SetSize(Axis::Vertical, size.y);
}

}  // namespace

void Leaderboard::Describe(Type<Leaderboard>& type) {
    type.Field("topCount", &Leaderboard::topCount);
    type.Field("rankCap", &Leaderboard::rankCap);
    type.Field("leaderboardManagerSO", &Leaderboard::leaderboardManagerSO);
    type.Field("rowParent", &Leaderboard::rowParent);
    type.Field("playerSection", &Leaderboard::playerSection);
    type.Field("playerRow", &Leaderboard::playerRow);
    type.Field("scrollView", &Leaderboard::scrollView);
    type.Field("mask", &Leaderboard::mask);
    type.Field("rowPrefab", &Leaderboard::rowPrefab);
    type.Field("topRowPrefabs", &Leaderboard::topRowPrefabs);
    type.Field("bottomRowPrefab", &Leaderboard::bottomRowPrefab);
    type.Field("playerRowPrefab", &Leaderboard::playerRowPrefab);
    type.Operation("Refresh", &Leaderboard::Refresh);
}

void Leaderboard::OnStart() {
    disabledRows.clear();
    // The positions and sizes read below must be those of a finished layout, since they serve as
    // the resting values from here on.
    Canvases::ForceUpdate();
    const float boardY = GetTransform()->Position().y;
    basePlayerSectionLocalY = playerSection->Position().y - boardY;
    topRowLocalY = scrollView->Position().y - boardY;
    playerSectionPos = playerSection->Position();
    baseScrollViewSize = scrollView->Size();
    // While merged, the view also covers the section's place: a view 800 high and a section 200
    // high give 1000.
    mergedScrollViewSize = {baseScrollViewSize.x, baseScrollViewSize.y + playerSection->Size().y};
    GenerateEntries();
    Refresh();
}

void Leaderboard::GenerateEntries() {
    rows = rowParent->GetObject()->GetComponentsInChildren<LeaderboardRow>();
    while (static_cast<int>(rows.size()) < topCount) {
        rows.push_back(Instantiate(rowPrefab, {.parent = rowParent->GetObject()}));
    }
}

void Leaderboard::Refresh() {
    const PersonalInfoList& entries = leaderboardManagerSO->Entries();
    // With a top count of 20 and 12 entries, rows 0 to 11 are filled and the others hidden.
    const int shown = std::min(topCount, static_cast<int>(entries.size()));
    // Rows with no player to show, and rows authored beyond the top count, are hidden.
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        LeaderboardRow& row = *rows[index];
        row.GetObject()->SetActive(index < shown);
        if (index < shown) {
            // Halves go to even, the medals stay within an int, and points that are no number show 0.
            const PersonalInfo& player = *entries[index];
            ShowEntry(row, player, index + 1, RoundToInt(player.GetTotalNumOfPoints()));
        }
    }
    UpdatePlayerSection();
}

void Leaderboard::UpdatePlayerSection() {
    const PersonalInfoList& entries = leaderboardManagerSO->Entries();
    const int playerRank = leaderboardManagerSO->PlayerRank();
    const int count = static_cast<int>(entries.size());
    std::vector<Row> sectionRows = SectionRows();
    const auto player = std::ranges::find(sectionRows, playerRow);
    // Offsets are counted from the player's row, so without it, or without entries, the section
    // and the merge row stay as they were.
    if (count == 0 || player == sectionRows.end()) {
        return;
    }

    const int playerPosition = static_cast<int>(player - sectionRows.begin());
    for (int position = 0; position < static_cast<int>(sectionRows.size()); ++position) {
        const int offset = position - playerPosition;
        const bool isPlayerRow = offset == 0;
        // Ranks count from 0 here. With the player at 5 and one row on either side, the rows take
        // entries 4, 5 and 6; at rank 0 the row above is held at entry 0 and hidden later.
        int entry = Clamp(playerRank + offset, 0, count - 1);
        const bool hasTopTemplate = entry < static_cast<int>(topRowPrefabs.size());
        const Row rowTemplate =
            hasTopTemplate ? topRowPrefabs[entry] : (isPlayerRow ? playerRowPrefab : bottomRowPrefab);
        // The sibling index is read before the call, while the old row still exists.
        const Row row = ChangeRowType(rowTemplate, sectionRows[position]->GetObject()->SiblingIndex(),
                                      sectionRows[position]);
        sectionRows[position] = row;
        if (isPlayerRow) {
            // HandleSpecialCase and the next refresh find the player's place by this reference, so
            // it must move on to the new row.
            playerRow = row;
        } else {
            // A player far beyond the cap is shown among the ranks around it, as if standing at the cap.
            entry = Clamp(std::min(entry, rankCap + offset), 0, count - 1);
        }

        // With 600 entries, a cap of 200 and the player at 500, the neighbours at offsets -1 and 1
        // show entries 199 and 201, while the player's row keeps entry 500.
        row->SetRankCap(rankCap);
        // The section truncates the medals where the list rounds them.
        const PersonalInfo& shownPlayer = *entries[entry];
        ShowEntry(*row, shownPlayer, entry + 1, TruncateToInt(shownPlayer.GetTotalNumOfPoints()));
    }

    // Left unclamped: a player at rank 0 with one row above gives -1. HandleSpecialCase reads that
    // sign, so it must run before FindMergeRow, which raises the value to 0.
    playerSectionMinRank = playerRank - playerPosition;
    HandleSpecialCase(sectionRows);
    FindMergeRow();
}

std::vector<Leaderboard::Row> Leaderboard::SectionRows() const {
    std::vector<Row> sectionRows;
    for (const Ref<SceneObject> child : playerSection->GetObject()->Children()) {
        if (const Row row = child->GetComponent<LeaderboardRow>()) {
            sectionRows.push_back(row);
        }
    }
    return sectionRows;
}

void Leaderboard::ShowEntry(LeaderboardRow& row, const PersonalInfo& player, int rank, int medals) const {
    row.SetRank(rank);
    row.SetName(player.name());
    row.SetMedal(medals);
    row.SetAvatar(player.avatar());
    row.SetAvatarFrame(player.avatarFrame());
    row.SetNationalFlag(player.nationalFlag());
}

Leaderboard::Row Leaderboard::ChangeRowType(Row rowTemplate, int position, Row oldRow) {
    // The old row goes first; otherwise it would still count among the siblings when the new one
    // is given its index.
    DestroyNow(oldRow->GetObject());
    const Row row = Instantiate(rowTemplate, {.parent = playerSection->GetObject()});
    row->GetObject()->SetSiblingIndex(position);
    return row;
}

void Leaderboard::HandleSpecialCase(const std::vector<Row>& sectionRows) {
    disabledRows.clear();
    const bool isNearTheTop = playerSectionMinRank < 0;
    const int lastOffset = LastOffsetWithAPlayer();
    const auto player = std::ranges::find(sectionRows, playerRow);
    for (auto row = sectionRows.begin(); row != sectionRows.end(); ++row) {
        if (row == player) {
            continue;
        }
        const bool isHidden = isNearTheTop || row - player > lastOffset;
        (*row)->GetObject()->SetActive(!isHidden);
        if (isHidden) {
            disabledRows.push_back(*row);
        }
    }
    if (!disabledRows.empty()) {
        // The section is shorter now: a top padding of the old height must be set again.
        masked = false;
        // SetMasked takes the section's height for the padding, so the layout must already reflect
        // the hidden rows.
        Canvases::ForceUpdate();
    }
}

int Leaderboard::LastOffsetWithAPlayer() const {
    // The rows below the player's show the entries after the player's, or after the cap's for a player
    // beyond it; a row past the last entry would repeat the last player.
    const int playerRank = leaderboardManagerSO->PlayerRank();
    const int count = static_cast<int>(leaderboardManagerSO->Entries().size());
    // With 10 entries and the player at 8 this is 1, so one row below the player stays. At 9 it is
    // 0 and none does.
    return count - 1 - std::min(playerRank, rankCap);
}

void Leaderboard::FindMergeRow() {
    playerSectionMinRank = std::max(playerSectionMinRank, 0);
    const bool isInList =
        playerSectionMinRank < topCount && playerSectionMinRank < static_cast<int>(rows.size());
    // None when the section starts below the list's rows; OnLateFrame then keeps it at its resting
    // height.
    mergeRow = isInList ? rows[playerSectionMinRank] : nullptr;
}

void Leaderboard::OnLateFrame() {
    const float boardY = GetTransform()->Position().y;
    float localY = basePlayerSectionLocalY;
    if (mergeRow) {
        // With a resting height of -300 and a top of 400, a merge row at -500 leaves the section
        // at -300, one at 100 carries it to 100, and one at 600 holds it at 400.
        localY =
            Clamp(mergeRow->GetTransform()->Position().y - boardY, basePlayerSectionLocalY, topRowLocalY);
    }
    PlaceSection(localY);
    // Strictly above the resting height, so a section that has not left its place does not enlarge
    // the view.
    SetMerged(mergeRow && localY > basePlayerSectionLocalY);
    SetMasked(mergeRow && Approximately(localY, topRowLocalY));
}

void Leaderboard::PlaceSection(float localY) {
    // The height follows the board as it is now, while x and z stay as measured at the start.
    const Vector3 position(playerSectionPos.x, GetTransform()->Position().y + localY, playerSectionPos.z);
    if (!IsAt(playerSection->Position(), position)) {
        playerSection->SetPosition(position);
    }
}

void Leaderboard::SetMerged(bool isMerged) {
    if (isMerged != merged) {
        SetSize(*scrollView, isMerged ? mergedScrollViewSize : baseScrollViewSize);
        merged = isMerged;
    }
}

void Leaderboard::SetMasked(bool isMasked) {
    if (!mask) {
        return;
    }
    if (isMasked && !masked) {
        Vector4 padding = mask->GetPadding();
        padding.w = playerSection->Size().y;
        mask->SetPadding(padding);
    } else if (!isMasked && mask->GetPadding() != Vector4(0)) {
        // Tests the padding itself and not the flag, because HandleSpecialCase clears the flag
        // while a padding may still be set.
        mask->SetPadding(Vector4(0));
    }
    masked = isMasked;
}
