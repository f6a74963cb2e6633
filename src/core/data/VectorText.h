#pragma once

#include <string>
#include <string_view>

#include "engine/base/Vector.h"

/// A vector as "(1, 0.5, -2.25)": the same on every device, and exact when read back.
namespace VectorText {

std::string Format(Engine::Vector3 vector);

/// Brackets and blanks may stand anywhere, and pieces after the third are ignored. Throws FormatError.
Engine::Vector3 Parse(std::string_view text);

}  // namespace VectorText
