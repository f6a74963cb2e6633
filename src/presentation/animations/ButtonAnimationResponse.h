#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/controls/Button.h"

/// The base of a button's answer to being pressed and released. It passes the pointer on only while the
/// button itself may be used; the canvas groups over it are not asked. Without a button named, it serves the
/// one on its own object.
class ButtonAnimationResponse : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Type<ButtonAnimationResponse>& type);

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;

    /// The button is enabled and interactable.
    bool IsInteractable() const;

protected:
    void OnWake() override;

    virtual void OnPointerDown_Internal(const Engine::PointerEventData& /*event*/) {}
    virtual void OnPointerUp_Internal(const Engine::PointerEventData& /*event*/) {}

private:
    Engine::Ref<Engine::Button> m_Button;
};
