#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Button;
}

namespace Carrowind {

/// The settings panel opened from the screen over a level. It grows out of nothing over the dimmer and
/// shrinks away again when closed.
class SettingPanelUI : public Engine::Component {
public:
    static void Describe(Engine::Type<SettingPanelUI>& type);

    void Show();
    void Hide();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void ScaleTo(float scale, Engine::Ease ease);

    Engine::Ref<Engine::Button> closeButton;
    bool hasBeenEnabled = false;
};

}  // namespace Carrowind
