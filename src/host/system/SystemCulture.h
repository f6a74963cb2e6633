#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Culture.h"

namespace Engine {

/// The numbers and dates of the user's locale. Invariant when that is "C", not installed or not UTF-8.
Culture ReadSystemCulture();

/// A strftime format ("%d.%m.%Y") as a date pattern ("dd'.'MM'.'yyyy"); none if a part has no counterpart.
std::optional<std::string> ToDatePattern(std::string_view format);

}  // namespace Engine
