#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;

/// The base of the controls that are pressed: it knows whether it may be used, and looks pressed or disabled.
/// A subclass that overrides one of the callbacks here calls this class's too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ICanvasGroupListener {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own switch.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);
    /// Enabled and interactable, and allowed by the canvas groups over it.
    bool AcceptsInput() const;
    /// Held down, with the pointer still on it.
    bool IsPressed() const { return isHeld && !hasPointerLeft; }

    /// The tint of its graphics while it is neither pressed nor disabled.
    Color NormalColor() const { return normalColor; }
    void SetNormalColor(Color value);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnGroupInteractionChanged() override;

protected:
    /// Whether the latest press counts as a tap on this control.
    bool AcceptsClick() const { return tookPress && AcceptsInput(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    enum class Transition { AtOnce, Fade };

    bool IsInGlidingView() const;
    Color WantedTint() const;
    void RefreshLook(Transition transition);
    void ShowTint(Color value);
    void Sink(bool value);

    bool isInteractable = true;
    /// What is tinted. When none are listed: the graphics of its own object and of `content`.
    std::vector<Ref<Graphic>> graphics;
    Color normalColor = Color::White();
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.7f, 0.7f, 0.7f, 1};
    /// Optional: the face, which moves by `pressedOffset` while the control is pressed.
    Ref<RectTransform> content;
    Vector2 pressedOffset{0, -8};

    bool tookPress = false;
    bool isHeld = false;
    bool hasPointerLeft = false;
    bool isSunk = false;
    Color shownTint = Color::White();
    Tween fade;
};

}  // namespace Engine
