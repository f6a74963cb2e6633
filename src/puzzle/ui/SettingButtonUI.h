#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PPrefBoolVariable;

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Carrowind {

/// A switch of the settings panel: it shows a stored setting by the colour of its track and the side of its
/// knob, and a tap turns the setting over.
class SettingButtonUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingButtonUI>& type);

    /// Shows the setting, sliding the knob over `duration` seconds, or at once for 0.
    void UpdateUI(float duration);
    void HandleButtonClicked();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    Engine::Ref<PPrefBoolVariable> toggleVariable;
    Engine::Ref<Engine::RectTransform> indicatorUI;  ///< The knob.
    Engine::Ref<Engine::RectTransform> onPosition;
    Engine::Ref<Engine::RectTransform> offPosition;
    Engine::Ref<Engine::Button> button;
    Engine::Color onColor = Engine::Color::White();
    Engine::Color offColor = Engine::Color::White();
    Engine::Ref<Engine::Image> toggleBg;

    Engine::Tween tween;
    bool hasBeenEnabled = false;
};

}  // namespace Carrowind
