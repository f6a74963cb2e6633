#pragma once

#include <string>

namespace Engine {

/// The calls that led here, innermost first, each on a line of its own.
std::string CaptureStackTrace();

}  // namespace Engine
