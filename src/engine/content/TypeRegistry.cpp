/*
 * Keeps the descriptions of types and enums and finds them by C++ type, short name or full name.
 * The maps hold pointers and views into the descriptions, not copies, so whatever is added must
 * stay alive and in place. Look-ups return null for a name that is absent or ambiguous.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Static.h"

namespace Engine {
namespace {

Static<TypeRegistry> registry;

/// A short name that two types share names neither.
template <class Info>
void AddNames(std::unordered_map<std::string_view, const Info*>& byName, const Info& info) {
    const auto [entry, isNew] = byName.try_emplace(info.name, &info);
    // A shared short name stays in the map as null, so a third type cannot claim it. A type whose
    // full name is that very word keeps it, and takes it through the last line if added later.
    if (!isNew && entry->second && entry->second != &info && entry->second->fullName != info.name) {
        entry->second = nullptr;
    }
    byName[info.fullName] = &info;
}

// The key is not deduced, so a type_info can convert to the map's key type.
template <class Map>
typename Map::mapped_type FindOrNull(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    return FindOrNull(typesByCppType, type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    return FindOrNull(typesByName, name);
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    return FindOrNull(enumsByName, name);
}

EnumValue TypeRegistry::GetEnumMember(std::string_view enumName, std::string_view memberName) const {
    const EnumInfo* type = FindEnum(enumName);
    if (!type) {
        throw std::invalid_argument(fmt::format("There is no enum named '{}'", enumName));
    }
    const std::optional<int> number = type->FindValue(memberName);
    if (!number) {
        throw std::invalid_argument(fmt::format("{} has no member '{}'", enumName, memberName));
    }
    return {*type, *number};
}

bool TypeRegistry::HasMark(const EnumInfo& type, const std::type_info& mark) const {
    // Enums are told apart by the address of their description; one never added has no marks.
    const auto found = enumMarks.find(&type);
    return found != enumMarks.end() && std::ranges::count(found->second, std::type_index(mark)) > 0;
}

void TypeRegistry::AddType(const TypeInfo& type) {
    // Adding a type again changes nothing, so it stands in the list once.
    if (typesByCppType.try_emplace(*type.cppType, &type).second) {
        types.push_back(&type);
        AddNames(typesByName, type);
    }
}

void TypeRegistry::AddEnum(const EnumInfo& type, std::vector<std::type_index> marks) {
    AddNames(enumsByName, type);
    // Adding an enum again replaces its marks.
    enumMarks[&type] = std::move(marks);
}

TypeRegistry& Types() {
    return *registry;
}

}  // namespace Engine
