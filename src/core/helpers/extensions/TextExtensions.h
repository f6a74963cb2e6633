#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace ExtensionMethods {

enum class StringComparison { IgnoreCase, Exact };

/// The first `maxLetter` characters, and "..." if there were more.
std::string GetNameTruncate(std::string_view name, int maxLetter);

bool CaseInsensitiveContains(std::string_view text, std::string_view part,
                             StringComparison comparison = StringComparison::IgnoreCase);

/// The member of exactly that name, or else the value zero.
template <Engine::AnyEnum T>
T ToEnumOfType(std::string_view name) {
    return Engine::ParseEnum<T>(name).value_or(T{});
}

}  // namespace ExtensionMethods
