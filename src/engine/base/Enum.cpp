/*
 * Finds an enum's members by name or number in a linear search, so of two members with the same
 * number the first one listed gives the name.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/TypeName.h"

namespace Engine {

// ShortName can read fullName here because that field is declared before name.
EnumInfo::EnumInfo(const std::type_info& type) : fullName(FullNameOf(type)), name(ShortName(fullName)) {}

std::optional<int> EnumInfo::FindValue(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

std::string EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : found->name;
}

}  // namespace Engine
