#pragma once

#include <string>
#include <string_view>

#include "core/helpers/LocTerm.h"

namespace LocHelper {

/// The text of the term with each "_" turned into "-": Settings_ON is looked up as Settings-ON.
std::string TranslateTerm(std::string_view term);
std::string TranslateTerm(LocTerm term);

}  // namespace LocHelper
