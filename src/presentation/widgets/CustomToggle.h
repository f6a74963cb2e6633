#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"

/// The look of a sliding switch: the handle stands at its authored place while off and mirrored through the
/// track's middle while on, and the background takes the colour of the state.
class CustomToggle : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomToggle>& type);

    void OnSwitch(bool on);

protected:
    void OnWake() override;

private:
    Engine::Ref<Engine::Toggle> m_Toggle;
    Engine::Ref<Engine::RectTransform> m_UIHandleRectTransform;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Color m_BackgroundONColor;
    Engine::Color m_BackgroundOFFColor;
    /// The handle's place while off, as authored.
    Engine::Vector2 m_HandlePosition;
};
