/*
 * Hands targetFPS, 60 unless content sets another, to the screen's pacing on waking; a later
 * change to the field is not passed on here.
 */
#include "core/helpers/FPSRequest.h"

#include "engine/content/Type.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace VantorGames::Utils {

void FPSRequest::Describe(Type<FPSRequest>& type) {
    type.Field("targetFPS", &FPSRequest::targetFPS);
}

void FPSRequest::OnWake() {
    Screen::SetPacing({.isVerticalSync = false, .targetFrameRate = targetFPS});
}

}  // namespace VantorGames::Utils
