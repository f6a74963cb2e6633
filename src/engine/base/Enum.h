#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// An enum's name and the names of its members.
struct EnumInfo {
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumInfo(const std::type_info& type);

    std::optional<int> FindValue(std::string_view memberName) const;
    /// The member's name, or the number as text when no member has it.
    std::string NameOf(int value) const;

    std::string fullName;
    std::string name;
    std::vector<Member> members;
    bool isFlags = false;
};

namespace Detail {

/// The compiler spells a template argument out in the function's name: "... = Color::Red]" for a member,
/// "... = (Color)9]" for any other number.
template <auto Value>
constexpr const char* Spelling() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view MemberNameIn(std::string_view spelling) {
    spelling.remove_suffix(1);
    const std::string_view last = spelling.substr(spelling.find_last_of(":) ") + 1);
    return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

template <auto Value>
constexpr std::string_view memberName = MemberNameIn(Spelling<Value>());

}  // namespace Detail

/// An `enum class` numbered 0, 1, 2... is known by name without any help. One with other numbers lists its
/// members in a function beside it (a friend, if it is nested in a class):
///
///     inline void Describe(Engine::Enum<Axes>& type) {
///         type.Flags().Members<Axes::X, Axes::Y, Axes::Z>();
///     }
template <class E>
class Enum {
public:
    template <E... Values>
    Enum& Members() {
        (Add(Detail::memberName<Values>, Values), ...);
        return *this;
    }

    /// The members are bits, and content may give a list of them.
    Enum& Flags() {
        info.isFlags = true;
        return *this;
    }

    static const EnumInfo& Info() {
        static const EnumInfo described = Build();
        return described;
    }

private:
    static EnumInfo Build() {
        Enum type;
        if constexpr (requires { Describe(type); }) {
            Describe(type);
        } else {
            static_assert(!Detail::memberName<E{}>.empty(), "An enum without a member 0 needs a Describe");
            type.AddFrom<0>();
        }
        return std::move(type.info);
    }

    template <int Number>
    void AddFrom() {
        if constexpr (!Detail::memberName<static_cast<E>(Number)>.empty()) {
            Members<static_cast<E>(Number)>();
            AddFrom<Number + 1>();
        }
    }

    void Add(std::string_view name, E value) {
        info.members.push_back({std::string(name), static_cast<int>(value)});
    }

    EnumInfo info{typeid(E)};
};

template <class E>
concept AnyEnum = std::is_enum_v<E>;

template <AnyEnum E>
std::string NameOf(E value) {
    return Enum<E>::Info().NameOf(static_cast<int>(value));
}

template <AnyEnum E>
std::optional<E> ParseEnum(std::string_view memberName) {
    const std::optional<int> value = Enum<E>::Info().FindValue(memberName);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order declared.
template <AnyEnum E>
std::vector<E> MembersOf() {
    std::vector<E> values;
    for (const EnumInfo::Member& member : Enum<E>::Info().members) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

template <AnyEnum E>
constexpr bool HasFlag(E flags, E flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// A member of any enum, or none. Members of different enums are never equal.
class EnumValue {
public:
    EnumValue() = default;
    EnumValue(const EnumInfo& type, int number) : type(&type), number(number) {}

    template <AnyEnum E>
    EnumValue(E value) : type(&Enum<E>::Info()), number(static_cast<int>(value)) {}

    explicit operator bool() const { return type != nullptr; }

    /// Null when this is none.
    const EnumInfo* Info() const { return type; }
    int Number() const { return number; }
    std::string Name() const { return type ? type->NameOf(number) : std::string(); }

    template <AnyEnum E>
    std::optional<E> As() const {
        return type == &Enum<E>::Info() ? std::optional(static_cast<E>(number)) : std::nullopt;
    }

    friend bool operator==(EnumValue, EnumValue) = default;

private:
    const EnumInfo* type = nullptr;
    int number = 0;
};

}  // namespace Engine

template <>
struct std::hash<Engine::EnumValue> {
    size_t operator()(Engine::EnumValue value) const noexcept {
        return std::hash<const void*>()(value.Info()) * 31 + value.Number();
    }
};
