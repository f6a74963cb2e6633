/*
 * Fills a grid of reusable card cells and scales it to the number of columns. SetupCards hides the
 * old cells, adds copies where there are too few, fills one for each group and then updates the
 * layout.
 */
#include "meta/unpack/SummaryUI.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "meta/unpack/AbstractCardController.h"
#include "presentation/widgets/ScaleGridLayoutGroup.h"

using namespace Engine;
using GachaSystem::Core::DuplicateGachaCardsGroup;

namespace VantorGames::UnpackAnimation {

void SummaryUI::Describe(Type<SummaryUI>& type) {
    type.Base<ComposeCanvasElementVisibilityController>();
    type.Field("scaleGridLayoutGroup", &SummaryUI::scaleGridLayoutGroup);
    type.Field("cellScaleAnimationCurve", &SummaryUI::cellScaleAnimationCurve);
    type.Field("cardControllers", &SummaryUI::cardControllers);
}

void SummaryUI::OnWake() {
    if (scaleGridLayoutGroup) {
        originalScale = scaleGridLayoutGroup->CellScale();
        originalSpacing = scaleGridLayoutGroup->Spacing();
    }
}

void SummaryUI::SetupCards(const std::vector<DuplicateGachaCardsGroup>& cards, int fixedColumn) {
    // Hiding all cells first clears leftovers: if 6 cells were in use and 4 groups come now, the
    // last two stay hidden.
    for (const Ref<AbstractCardController> cell : cardControllers) {
        if (cell) {
            cell->GetObject()->SetActive(false);
        }
    }
    AddCellsUpTo(cards.size());
    // The second bound matters when there is no first cell to copy, as the list may then stay
    // shorter than the groups.
    for (size_t index = 0; index < cards.size() && index < cardControllers.size(); ++index) {
        if (const Ref<AbstractCardController> cell = cardControllers[index]) {
            cell->GetObject()->SetActive(true);
            cell->Setup(cards[index], true);
        }
    }

    if (scaleGridLayoutGroup) {
        // The factor applies to the values kept in OnWake, not to the current ones, so repeated
        // calls don't compound the scale.
        const float factor = cellScaleAnimationCurve.Evaluate(static_cast<float>(fixedColumn));
        scaleGridLayoutGroup->SetFixedColumn(fixedColumn);
        scaleGridLayoutGroup->SetCellScale(originalScale * factor);
        scaleGridLayoutGroup->SetSpacing(originalSpacing * factor);
        scaleGridLayoutGroup->UpdateView();
    }
}

// Cells are added but not removed, so 5 cells and 7 groups make 2 copies, which later summaries
// use again.
void SummaryUI::AddCellsUpTo(size_t count) {
    const Ref<AbstractCardController> first = cardControllers.empty() ? nullptr : cardControllers.front();
    if (!first) {
        return;
    }
    // Copies go last among the first cell's siblings, so the grid takes them in the order of the list.
    while (cardControllers.size() < count) {
        cardControllers.push_back(Instantiate(first, {.parent = first->GetObject()->Parent()}));
    }
}

}  // namespace VantorGames::UnpackAnimation
