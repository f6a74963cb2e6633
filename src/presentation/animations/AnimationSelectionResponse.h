#pragma once

#include "core/gui/ISelectionResponse.h"
#include "engine/scene/Component.h"

class AbstractTweeningVisibilityAnimation;

/// Shows an animated element while selected, and hides it when deselected, whoever made the choice.
class AnimationSelectionResponse : public Engine::Component, public ISelectionResponse {
public:
    static void Describe(Engine::Type<AnimationSelectionResponse>& type);

    void Select(bool isForceSelect) override;
    void Deselect() override;

private:
    Engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};
