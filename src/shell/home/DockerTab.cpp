/*
 * Adds touch control to the inherited show and hide. Both ways of hiding note whether each
 * ray-caster below the page is enabled and then switch it off; both ways of showing put the noted
 * states back. The dictionary carries those states from one call to the other.
 */
#include "shell/home/DockerTab.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Home {

void DockerTab::Describe(Type<DockerTab>& type) {
    type.Base<ComposeCanvasElementVisibilityController>();
    type.Field("buttonType", &DockerTab::buttonType);
}

void DockerTab::Show() {
    ComposeCanvasElementVisibilityController::Show();
    RestoreRaycasters();
}

void DockerTab::ShowImmediately() {
    ComposeCanvasElementVisibilityController::ShowImmediately();
    RestoreRaycasters();
}

void DockerTab::Hide() {
    ComposeCanvasElementVisibilityController::Hide();
    DisableRaycasters();
}

void DockerTab::HideImmediately() {
    ComposeCanvasElementVisibilityController::HideImmediately();
    DisableRaycasters();
}

void DockerTab::RestoreRaycasters() {
    for (const Ref<GraphicRaycaster> raycaster :
         GetComponentsInChildren<GraphicRaycaster>(Search::IncludeInactive)) {
        // A ray-caster without an entry, such as one added since the page was hidden, is left
        // alone. For the same reason, showing a page that was never hidden changes none.
        if (const auto saved = raycasterActiveStateDictionary.find(raycaster);
            saved != raycasterActiveStateDictionary.end()) {
            raycaster->SetEnabled(saved->second);
        }
    }
}

void DockerTab::DisableRaycasters() {
    // Entries from an earlier hide are dropped, so ray-casters no longer under the page do not
    // pile up.
    raycasterActiveStateDictionary.clear();
    for (const Ref<GraphicRaycaster> raycaster :
         GetComponentsInChildren<GraphicRaycaster>(Search::IncludeInactive)) {
        // The state must be read before the next step overwrites it.
        raycasterActiveStateDictionary[raycaster] = raycaster->IsEnabled();
        raycaster->SetEnabled(false);
    }
}

}  // namespace VantorGames::Home
