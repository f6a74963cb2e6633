#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// How the bag states write a pack's display name: "Name - Second line" shows the name above and the second
/// part in the free text.
namespace PackNameDisplay {

/// Every part between the separators, empty ones included.
std::vector<std::string> SplitName(std::string_view name);

/// Writes the current pack's name into the pack-name and free texts. The free text shows only for a name of
/// two parts or more, and then says "Free" no longer.
void Show(const OpenPackAnimationSM& controller);

}  // namespace PackNameDisplay

}  // namespace VantorGames::UnpackAnimation
