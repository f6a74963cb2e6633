/*
 * Fills an arena's tab and switches it between its narrow and expanded forms. Setup stores the
 * road and the two sections that later calls read, and the generic forms in the header then add
 * the entries through AddEntry. Setup therefore has to come before UpdateProgressView, and before
 * SetExpanding and SetLocked if these are to reach the entries. The entries collect in cardUIs,
 * through which both of those calls pass their state on.
 */
#include "competition/trophyroad/TrophyRoadFoundInCardsTabUI.h"

#include "competition/trophyroad/TrophyRoadFoundInCardUI.h"
#include "core/gui/GrayscaleUI.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

namespace VantorGames::PvP::TrophyRoad {

using Tab = TrophyRoadFoundInCardsTabUI<>;

void Tab::Describe(Type<TrophyRoadFoundInCardsTabUI>& type) {
    type.Field("arenaBackgroundImage", &Tab::arenaBackgroundImage);
    type.Field("arenaIndexText", &Tab::arenaIndexText);
    type.Field("foundInCardUIPrefab", &Tab::foundInCardUIPrefab);
    type.Field("cardsContainer", &Tab::cardsContainer);
    type.Field("gridLayoutGroup", &Tab::gridLayoutGroup);
    type.Field("expandCellWidth", &Tab::expandCellWidth);
    type.Field("progressView", &Tab::progressView);
    type.Field("currentFill", &Tab::currentFill);
    type.Field("highestAchievedFill", &Tab::highestAchievedFill);
    type.Field("currentRequiredMedalsText", &Tab::currentRequiredMedalsText);
    type.Field("nextRequiredMedalsText", &Tab::nextRequiredMedalsText);
    type.Field("grayscaleUI", &Tab::grayscaleUI);
}

void Tab::OnWake() {
    if (gridLayoutGroup) {
        // The size has to be read before SetExpanding overwrites it on the grid, so that
        // collapsing can restore it. Expanding changes the width alone: a cell of 100 by 140 with
        // an expandCellWidth of 260 becomes 260 by 140.
        defaultCellSize = gridLayoutGroup->CellSize();
        expandCellSize = {expandCellWidth, defaultCellSize.y};
    }
}

void Tab::Setup(Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> current,
                std::shared_ptr<ArenaSection> next) {
    trophyRoadSO = road;
    currentSection = std::move(current);
    nextSection = std::move(next);
    // The current section and its arena are dereferenced without a check, so both must exist; of
    // the two sections only the next may be null.
    const PvPArenaSO& arena = *currentSection->ArenaSO();
    if (arenaBackgroundImage) {
        arenaBackgroundImage->SetSprite(ItemSOHelper::GetThumbnailImage(arena));
    }
    if (arenaIndexText) {
        arenaIndexText->SetText(std::to_string(arena.Index() + 1));
    }
}

int Tab::FoundInArenaNumber() const {
    return currentSection->ArenaSO()->Index() + 1;
}

void Tab::AddEntry(const GachaItemSO& item) {
    const Ref<TrophyRoadFoundInCardUI> entry =
        Instantiate(foundInCardUIPrefab, {.parent = cardsContainer->GetObject()});
    entry->Setup(item);
    cardUIs.push_back(entry);
}

void Tab::SetExpanding(bool shouldExpand) {
    // UpdateProgressView dereferences nextSection, so it is called here only when there is one.
    // For the last arena the cells and entries still expand.
    const bool showsProgress = shouldExpand && nextSection;
    if (showsProgress) {
        UpdateProgressView();
    }
    if (progressView) {
        progressView->SetActive(showsProgress);
    }
    if (gridLayoutGroup) {
        gridLayoutGroup->SetCellSize(shouldExpand ? expandCellSize : defaultCellSize);
    }
    for (const Ref<TrophyRoadFoundInCardUI>& entry : cardUIs) {
        if (entry) {
            entry->SetExpanding(shouldExpand);
        }
    }
}

void Tab::UpdateProgressView() {
    const float low = currentSection->GetRequiredMedals();
    const float high = nextSection->GetRequiredMedals();
    if (currentFill) {
        // Both fills share the span between the two requirements: from 400 to 600 medals, a count
        // of 450 gives (450 - 400) / (600 - 400) = 0.25.
        currentFill->SetFillAmount(InverseLerp(low, high, trophyRoadSO->CurrentMedals()));
    }
    if (highestAchievedFill) {
        highestAchievedFill->SetFillAmount(InverseLerp(low, high, trophyRoadSO->HighestAchievedMedals()));
    }
    if (currentRequiredMedalsText) {
        currentRequiredMedalsText->SetText(FormatNumber(low));
    }
    if (nextRequiredMedalsText) {
        nextRequiredMedalsText->SetText(FormatNumber(high));
    }
}

void Tab::SetLocked(bool isLocked) {
    if (grayscaleUI) {
        grayscaleUI->SetGrayscale(isLocked);
    }
    for (const Ref<TrophyRoadFoundInCardUI>& entry : cardUIs) {
        if (entry) {
            entry->SetLocked(isLocked);
        }
    }
}

}  // namespace VantorGames::PvP::TrophyRoad
