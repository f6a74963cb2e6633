/*
 * Holds an enum member as two names and resolves them through the type registry at each use.
 * Comparison and hashing work on the resolved member, so they too can throw for unknown names. The
 * short form in content is resolved once while it is expanded, which reports a wrong name or mark
 * at its place in the content.
 */
#include "core/data/SerializedEnum.h"

#include <fmt/format.h>

#include "core/data/EnumShorthand.h"
#include "engine/base/TypeName.h"
#include "engine/content/Type.h"

using namespace Engine;

void SerializedEnum<>::Describe(Type<SerializedEnum>& type) {
    type.Field("enumType", &SerializedEnum::m_EnumType);
    type.Field("enumName", &SerializedEnum::m_EnumName);
}

SerializedEnum<>::SerializedEnum(std::string enumName, std::string enumType)
    : m_EnumType(std::move(enumType)), m_EnumName(std::move(enumName)) {}

SerializedEnum<>::SerializedEnum(EnumValue value)
    : m_EnumType(value ? value.Info()->fullName : ""), m_EnumName(value.Name()) {}

EnumValue SerializedEnum<>::GetValue() const {
    // Either name being empty counts as not set.
    if (m_EnumType.empty() || m_EnumName.empty()) {
        return {};
    }
    return Types().GetEnumMember(m_EnumType, m_EnumName);
}

bool SerializedEnum<>::Equals(const SerializedEnum& other) const {
    const EnumValue value = GetValue();
    // Two holders that are not set differ, even when one is a copy of the other.
    return value ? value == other.GetValue() : this == &other;
}

size_t SerializedEnum<>::GetHashCode() const {
    const EnumValue value = GetValue();
    // Has to agree with Equals: equal members hash alike, and a holder that is not set hashes by
    // its address, so its copy hashes by another.
    return value ? std::hash<EnumValue>()(value) : std::hash<const void*>()(this);
}

DataNode SerializedEnum<>::ExpandShorthand(const DataNode& node, const std::type_info& mark) {
    if (!node.IsScalar()) {
        return node;
    }

    DataNode fields = ExpandEnumShorthand(node, "enumType", "enumName");
    try {
        const EnumValue value =
            Types().GetEnumMember(fields.Find("enumType")->Text(), fields.Find("enumName")->Text());
        if (!Types().HasMark(*value.Info(), mark)) {
            throw DataError(node, fmt::format("{} is not marked {}", value.Info()->name, FullNameOf(mark)));
        }
    } catch (const std::invalid_argument& error) {
        // Ties the registry's complaint about an unknown name to the node that holds it.
        throw DataError(node, error.what());
    }
    return fields;
}
