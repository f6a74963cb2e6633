#pragma once

#include <vector>

#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"

class ScaleGridLayoutGroup;

namespace VantorGames::UnpackAnimation {

class AbstractCardController;

/// The grid that sums up a sub-pack: one cell for each group of equal cards, scaled to the column count.
class SummaryUI : public ComposeCanvasElementVisibilityController {
public:
    static void Describe(Engine::Type<SummaryUI>& type);

    /// Shows one cell for each group, in rows of `fixedColumn`. When there are more groups than cells, it
    /// adds copies of the first cell, so that every group shows.
    virtual void SetupCards(const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& cards,
                            int fixedColumn);

    Engine::Ref<Engine::RectTransform> Rect() const { return GetRectTransform(); }
    const std::vector<Engine::Ref<AbstractCardController>>& CardControllers() const {
        return cardControllers;
    }

protected:
    /// Keeps the layout's authored scale and spacing, which every column count scales.
    void OnWake() override;

private:
    void AddCellsUpTo(size_t count);

    Engine::Ref<ScaleGridLayoutGroup> scaleGridLayoutGroup;
    Engine::AnimationCurve cellScaleAnimationCurve;  ///< From a column count to a scale factor.
    std::vector<Engine::Ref<AbstractCardController>> cardControllers;
    float originalScale = 1;
    Engine::Vector2 originalSpacing;
};

}  // namespace VantorGames::UnpackAnimation
