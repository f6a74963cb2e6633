/*
 * Turns a vector into culture-independent text and back, so that a comma separates components and
 * cannot be a decimal mark.
 */
#include "core/data/VectorText.h"

#include <fmt/format.h>

#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"

using namespace Engine;

std::string VectorText::Format(Vector3 vector) {
    const auto exact = [](float number) { return FormatNumber(number, "R", Culture::Invariant()); };
    return fmt::format("({}, {}, {})", exact(vector.x), exact(vector.y), exact(vector.z));
}

Vector3 VectorText::Parse(std::string_view text) {
    std::string bare(text);
    // "(1, 0.5, -2.25)" becomes "1,0.5,-2.25", which splits into three pieces.
    std::erase_if(bare, [](char letter) { return letter == '(' || letter == ')' || letter == ' '; });
    const std::vector<std::string> pieces = Split(bare, ',');

    // A missing piece and one that is no number both end in the same error, so "1,2" fails at the
    // third component.
    const auto component = [&](size_t axis) {
        const auto number =
            axis < pieces.size() ? ParseFloat(pieces[axis], Culture::Invariant()) : std::nullopt;
        if (!number) {
            throw FormatError(fmt::format("'{}' is not a vector", text));
        }
        return *number;
    };
    return {component(0), component(1), component(2)};
}
