#pragma once

#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

/// Shows its object by activating it and hides it by deactivating it, at once and without a word.
class SetActiveVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    void Show() override;
    void ShowImmediately() override { Show(); }
    void Hide() override;
    void HideImmediately() override { Hide(); }
};
