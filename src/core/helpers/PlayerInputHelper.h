#pragma once

namespace Quenloft::Helpers::PlayerInputHelper {

/// Whether a touch is on the UI, up to and including the frame in which it lifts. Hovering does not count.
bool IsPressedGUIElement();

}  // namespace Quenloft::Helpers::PlayerInputHelper
