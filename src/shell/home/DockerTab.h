#pragma once

#include <unordered_map>

#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/home/ButtonType.h"

namespace VantorGames::Home {

/// A page of the home screen, shown by the dock button of its type. A hidden page takes no touch, even while
/// it fades out; when shown again, each of its ray-casters is as it was when the page was hidden.
class DockerTab : public ComposeCanvasElementVisibilityController {
public:
    static void Describe(Engine::Type<DockerTab>& type);

    ButtonType GetButtonType() const { return buttonType; }

    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void RestoreRaycasters();
    void DisableRaycasters();

    ButtonType buttonType = ButtonType::LeaderBoard;
    std::unordered_map<Engine::Ref<Engine::GraphicRaycaster>, bool> raycasterActiveStateDictionary;
};

}  // namespace VantorGames::Home
