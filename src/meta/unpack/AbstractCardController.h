#pragma once

#include "engine/scene/Component.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"

namespace VantorGames::UnpackAnimation {

/// A card view: what the opening and its summary show for one group of equal cards.
class AbstractCardController : public Engine::Component {
public:
    /// Shows the group. `isInSummary` tells a cell of the summary from the card shown on its own.
    virtual void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) = 0;
    virtual void ToggleTitleVisibility(bool isVisible) = 0;

    /// Whether the view's reveal has finished, which the opening waits for before it moves on.
    bool IsAnimationEnded() const { return isAnimationEnded; }
    void SetIsAnimationEnded(bool value) { isAnimationEnded = value; }

protected:
    AbstractCardController() = default;

private:
    bool isAnimationEnded = false;
};

}  // namespace VantorGames::UnpackAnimation
