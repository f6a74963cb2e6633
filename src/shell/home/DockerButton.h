#pragma once

#include "engine/object/EventList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "shell/home/IDockerButton.h"

namespace VantorGames::Home {

/// A tab of the home screen's dock. Selected, it shows its label and grows; deselected, it shrinks back to
/// its icon.
class DockerButton : public Engine::Component, public IDockerButton {
public:
    static void Describe(Engine::Type<DockerButton>& type);

    ButtonType GetButtonType() const override { return buttonType; }
    const Quenloft::Events::EventCode& GetEventCode() const override { return eventCode; }
    /// The first page of the same type, hidden ones included, found when first asked for.
    Engine::Ref<DockerTab> GetDockerTab() override;
    Engine::Ref<Engine::Button> GetButton() override;

    /// Starts the animation; `isForceSelect` makes no difference.
    void Select(bool isForceSelect) override;
    void Deselect() override;

    /// Raised once a selection or a deselection has started.
    Engine::EventList<> onClickEvent;
    Engine::EventList<> onDeselectEvent;

protected:
    void OnWake() override;

private:
    ButtonType buttonType = ButtonType::Main;
    Quenloft::Events::EventCode eventCode;
    Engine::Color selectedColor = Engine::Color::White();

    Engine::Ref<Engine::Image> buttonIcon;
    Engine::Ref<Engine::Image> outlineImg;
    Engine::Ref<Engine::TextGraphic> displayText;
    /// Its minimum width makes room for the label.
    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::Image> insideImage;
    Engine::Ref<Engine::Sprite> normalSprite;
    Engine::Ref<Engine::Sprite> selectedSprite;

    Engine::Color firstIconColor = Engine::Color::White();
    Engine::Color firstOutlineColor = Engine::Color::White();
    Engine::Ref<DockerTab> dockerTab;
    Engine::Ref<Engine::Button> button;
};

}  // namespace VantorGames::Home
