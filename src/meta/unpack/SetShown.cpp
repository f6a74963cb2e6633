/*
 * Switches the view's whole scene object on or off and ignores a null view.
 */
#include "meta/unpack/SetShown.h"

namespace VantorGames::UnpackAnimation {

void SetShown(Engine::Ref<Engine::Component> view, bool isShown) {
    if (view) {
        view->GetObject()->SetActive(isShown);
    }
}

}  // namespace VantorGames::UnpackAnimation
