/*
 * Splits a pack's display name at " - " and shows the first part as the name and the second in the
 * free text, which stays hidden without one. Further parts are not shown.
 */
#include "meta/unpack/PackNameDisplay.h"

#include "engine/text/TextGraphic.h"
#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation::PackNameDisplay {

namespace {

constexpr std::string_view separator = " - ";

}  // namespace

std::vector<std::string> SplitName(std::string_view name) {
    std::vector<std::string> parts;
    size_t start = 0;
    // For "A - B" the separator is found at 1, so "A" is stored and the search resumes at 4; "B"
    // is added after the loop.
    for (size_t at = name.find(separator); at != std::string_view::npos; at = name.find(separator, start)) {
        parts.emplace_back(name.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(name.substr(start));
    return parts;
}

void Show(const OpenPackAnimationSM& controller) {
    const auto pack = controller.CurrentGachaPack();
    // Without a pack the name is empty. The parts are copies, so they outlive the temporary
    // string.
    const std::vector<std::string> parts = SplitName(pack ? pack->GetDisplayName() : std::string());
    if (const Ref<TextGraphic> name = controller.PackNameTxt()) {
        // A split always has a first part, if only an empty one.
        name->SetText(parts.front());
        name->GetObject()->SetActive(true);
    }
    if (const Ref<TextGraphic> free = controller.FreeTxt()) {
        free->SetText(parts.size() < 2 ? "Free" : parts[1]);
        free->GetObject()->SetActive(parts.size() >= 2);
    }
}

}  // namespace VantorGames::UnpackAnimation::PackNameDisplay
