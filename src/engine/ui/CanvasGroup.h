#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component whose look depends on CanvasGroup::AllowsInteraction.
class ICanvasGroupListener {
public:
    virtual ~ICanvasGroupListener() = default;
    /// A group over it has changed in a way that may change the answer. For active objects only.
    virtual void OnGroupInteractionChanged() = 0;
};

/// Fades everything under its object, and decides whether that takes input. Nested groups multiply.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Whether all the groups over an object, its own included, let its controls be used.
    static bool AllowsInteraction(Ref<SceneObject> object);

    float Alpha() const { return alpha; }
    /// Clamped to 0..1. What has faded out still takes input, unless it is told otherwise.
    void SetAlpha(float value);

    /// When false, controls ignore the pointer but still shield what is behind them.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);

    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    bool IgnoresParentGroups() const { return ignoresParentGroups; }
    void SetIgnoresParentGroups(bool value);

protected:
    void OnWake() override;
    void OnEnable() override { TellListeners(); }
    void OnDisable() override { TellListeners(); }

private:
    void TellListeners() const;

    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    bool ignoresParentGroups = false;
};

}  // namespace Engine
