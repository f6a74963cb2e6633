#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"

/// What a player sees of the running game. Places are screen pixels, as in the engine.
namespace Playtest {

/// A text or a control.
struct UiElement {
    std::string path;
    std::string text;  ///< As it reads; of a control, that of its first label.
    Engine::Rect rect;
    bool isInteractable = false;  ///< A control that is not disabled.
    bool isCovered = false;       ///< A control whose centre something else takes the pointer for.
    bool overflows = false;       ///< A text that runs out of its box.
    /// Of a control, the screen that it belongs to: the path of the nearest panel, page or popup that shows
    /// and hides it, else of its canvas's root.
    std::string screen;
};

/// In the order of the hierarchy.
std::vector<UiElement> ListUi();

/// The centre of the visible object, on a canvas or in the world, whose path ends in `name`. Of several it
/// takes the first that nothing covers.
std::optional<Engine::Vector2> FindOnScreen(std::string_view name);

}  // namespace Playtest
