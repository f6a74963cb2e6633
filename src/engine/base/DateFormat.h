#pragma once

#include <string>
#include <string_view>

#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/FormatError.h"

namespace Engine {

/// Writes a date and time in a standard or a custom format; one that makes no sense is a FormatError.
///
/// A single letter is a standard format:
///
///     d D   short and long date       f F   long date with short and long time     M   month and day
///     t T   short and long time       g G   short date with short and long time    Y   year and month
///     s u O R   sortable, universal, round-trip and RFC 1123, the same in every culture
///
/// An empty format is "G". Anything longer is a pattern of:
///
///     d dd ddd dddd   day, weekday       H HH   hour of 24    m mm   minute    f to fffffff   fraction
///     M MM MMM MMMM   month, its name    h hh   hour of 12    s ss   second    F to FFFFFFF   trimmed
///     y yy yyyy       year               t tt   AM or PM      : /    the culture's separators
///
/// Other characters, text in quotes and a character after \ stand for themselves. "%d" is the pattern "d".
std::string FormatDate(DateTime time, std::string_view format = {},
                       const Culture& culture = Culture::Current());

}  // namespace Engine
