/*
 * Checks the pointer's state first, so the UI is asked only while the pointer is held or has just
 * been released.
 */
#include "core/helpers/PlayerInputHelper.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"

using namespace Engine;

bool Quenloft::Helpers::PlayerInputHelper::IsPressedGUIElement() {
    return (Input::IsPointerHeld() || Input::WasPointerReleased()) && Pointer::IsPointerOverUi();
}
