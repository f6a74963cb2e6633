#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

/// Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

/// The classes and enums that content can name. Each layer's RegisterTypes adds its own: every component and
/// asset, every record that is one of several kinds, and every enum whose type content chooses.
class TypeRegistry {
public:
    /// Content names a class without its namespaces, unless another has the same short name.
    template <class... Classes>
    void Add() {
        (AddType(TypeOf<Classes>()), ...);
    }

    /// `Marks` are tag types that say what the enum is for, such as being an event code.
    template <AnyEnum E, class... Marks>
    void AddEnum() {
        AddEnum(Enum<E>::Info(), {typeid(Marks)...});
    }

    const TypeInfo* Find(const std::type_info& type) const;
    /// By short or full name; null when it is unknown or ambiguous.
    const TypeInfo* Find(std::string_view name) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    /// Throws std::invalid_argument for an unknown enum or member.
    EnumValue GetEnumMember(std::string_view enumName, std::string_view memberName) const;
    bool HasMark(const EnumInfo& type, const std::type_info& mark) const;

    /// In the order added.
    const std::vector<const TypeInfo*>& All() const { return types; }

private:
    void AddType(const TypeInfo& type);
    void AddEnum(const EnumInfo& type, std::vector<std::type_index> marks);

    std::vector<const TypeInfo*> types;
    std::unordered_map<std::type_index, const TypeInfo*> typesByCppType;
    std::unordered_map<std::string_view, const TypeInfo*> typesByName;
    std::unordered_map<std::string_view, const EnumInfo*> enumsByName;
    std::map<const EnumInfo*, std::vector<std::type_index>> enumMarks;
};

/// The running application's registry.
TypeRegistry& Types();

}  // namespace Engine
