#pragma once

#include <string>
#include <string_view>

#include "engine/base/Culture.h"
#include "engine/base/DecimalDigits.h"

namespace Engine {

/// Writes a number in a custom pattern, for FormatNumber.
///
///     0  #       a digit that is always shown, and one shown only when it matters
///     .          the decimal separator, dropped when no digit follows
///     ,          between digits: use groups; straight after the whole part: divide by 1000
///     %          multiply by 100
///     E0  E+00   an exponent of at least so many digits; with + it is always signed
///     ;          parts the patterns for positive, negative and zero values
///     'a' "a" \a literal text, as is every other character
std::string FormatByPattern(const DecimalDigits& number, std::string_view pattern, const Culture& culture);

}  // namespace Engine
