#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::UnpackAnimation {

/// Shows or hides the object of a view that the opening may lack.
void SetShown(Engine::Ref<Engine::Component> view, bool isShown);

}  // namespace VantorGames::UnpackAnimation
