#pragma once

#include "core/events/EventCode.h"
#include "core/gui/ISelectionResponse.h"
#include "engine/object/Ref.h"
#include "shell/home/ButtonType.h"

namespace Engine {
class Button;
}

namespace VantorGames::Home {

class DockerTab;

/// A tab button of the home screen's dock, which the dock selects and deselects.
class IDockerButton : public ISelectionResponse {
public:
    virtual ButtonType GetButtonType() const = 0;
    /// Raised when the button becomes the selected one.
    virtual const Quenloft::Events::EventCode& GetEventCode() const = 0;
    /// The page that the button shows, or none.
    virtual Engine::Ref<DockerTab> GetDockerTab() = 0;
    virtual Engine::Ref<Engine::Button> GetButton() = 0;
};

}  // namespace VantorGames::Home
