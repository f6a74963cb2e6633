#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/base/Enum.h"
#include "engine/content/DataNode.h"

namespace Engine {
template <class T>
class Type;
}

/// The general mark of the enums that content may choose: `types.AddEnum<Mood, SerializeEnumAttribute>()`.
struct SerializeEnumAttribute {};

template <class T = void>
class SerializedEnum;

/// A member of any enum, kept as the names of the enum and the member and looked up each time it is used.
template <>
class SerializedEnum<> {
public:
    static void Describe(Engine::Type<SerializedEnum>& type);

    SerializedEnum() = default;
    SerializedEnum(std::string enumName, std::string enumType);
    explicit SerializedEnum(Engine::EnumValue value);

    /// None when it is not set. Names that the registered enums lack throw std::invalid_argument.
    Engine::EnumValue GetValue() const;
    operator Engine::EnumValue() const { return GetValue(); }

    /// One that is not set equals only itself.
    bool Equals(const SerializedEnum& other) const;
    size_t GetHashCode() const;

protected:
    /// Expands "Enum.Member", and refuses a member that is unknown or whose enum lacks the mark.
    static Engine::DataNode ExpandShorthand(const Engine::DataNode& node, const std::type_info& mark);

private:
    std::string m_EnumType;
    std::string m_EnumName;
};

/// A member of any enum that was registered with the mark T. Content writes it as "Enum.Member".
template <class T>
class SerializedEnum : public SerializedEnum<> {
public:
    static void Describe(Engine::Type<SerializedEnum>& type) {
        type.template Base<SerializedEnum<>>();
        type.Shorthand([](const Engine::DataNode& node) { return ExpandShorthand(node, typeid(T)); });
    }

    using SerializedEnum<>::SerializedEnum;

    friend bool operator==(const SerializedEnum& a, const SerializedEnum& b) { return a.Equals(b); }
};

template <class T>
struct std::hash<SerializedEnum<T>> {
    size_t operator()(const SerializedEnum<T>& holder) const { return holder.GetHashCode(); }
};
