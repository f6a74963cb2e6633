#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/Enum.h"
#include "engine/object/Ref.h"

namespace Engine {

/// Thrown when a Value is asked for as a type that it does not hold.
class InvalidCast : public std::logic_error {
public:
    explicit InvalidCast(const std::type_info& wanted);
};

namespace Detail {

template <class T>
constexpr bool isRef = false;
template <class T>
constexpr bool isRef<Ref<T>> = true;

/// A std::shared_ptr to an asset, a record or one of their interfaces.
template <class T>
constexpr bool isSharedObject = false;
template <class T>
constexpr bool isSharedObject<std::shared_ptr<T>> = std::is_polymorphic_v<T>;

template <class T, class... Options>
constexpr bool isOneOf = (std::is_same_v<T, Options> || ...);

}  // namespace Detail

/// A value of any type, or none. It keeps an asset or a shared record alive; a scene object or a component
/// reads as none once it is destroyed.
class Value {
public:
    Value() = default;

    template <class T>
    Value(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
        } else if constexpr (isPlain<T>) {
            content = value;
        } else if constexpr (std::is_enum_v<T>) {
            content = EnumValue(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view> && !Detail::isRef<T>) {
            content = std::string(value);
        } else if constexpr (Detail::isRef<T>) {
            HoldObject(value.Id());
        } else if constexpr (std::is_pointer_v<T> || Detail::isSharedObject<T>) {
            HoldObject(Ref(value).Id());
        } else {
            HoldOther(std::make_any<T>(value));
        }
    }

    bool IsNone() const;

    /// The value as a T, or nothing. For an object or interface type the result is a Ref<T>, and a base class
    /// will do; for any other it is a std::optional<T>, and the type must be exact.
    template <class T>
    auto TryGet() const {
        if constexpr (std::is_polymorphic_v<T>) {
            return HeldObject().template As<T>();
        } else {
            return TryGetExact<T>();
        }
    }

    /// The value as a T, which may be a Ref or a std::shared_ptr (empty for none). Throws InvalidCast.
    template <class T>
    T Get() const {
        if (std::optional<T> value = TryGetExact<T>()) {
            return std::move(*value);
        }
        throw InvalidCast(typeid(T));
    }

    /// Any integer or floating-point number.
    std::optional<double> TryGetNumber() const;

    /// Numbers, texts and enum members compare by value, everything else by identity.
    bool Equals(const Value& other) const;

private:
    template <class T>
    static constexpr bool isPlain =
        Detail::isOneOf<T, bool, int, int64_t, float, double, std::string, EnumValue>;

    template <class T>
    std::optional<T> TryGetExact() const {
        if constexpr (std::is_same_v<T, Value>) {
            return std::optional<T>(std::in_place, *this);
        } else if constexpr (isPlain<T>) {
            return Optional(std::any_cast<T>(&content));
        } else if constexpr (std::is_enum_v<T>) {
            return TryGetExact<EnumValue>().value_or(EnumValue()).template As<T>();
        } else if constexpr (Detail::isRef<T> || Detail::isSharedObject<T>) {
            return TryGetHandle<T>();
        } else {
            return Optional(std::any_cast<T>(HeldOther()));
        }
    }

    template <class Handle>
    std::optional<Handle> TryGetHandle() const {
        const auto object = HeldObject().As<std::remove_reference_t<decltype(*std::declval<Handle>())>>();
        if (!object && !IsNone()) {
            return std::nullopt;
        }
        if constexpr (Detail::isRef<Handle>) {
            return object;
        } else {
            return object.Share();
        }
    }

    template <class T>
    static std::optional<T> Optional(const T* value) {
        return value ? std::optional<T>(std::in_place, *value) : std::nullopt;
    }

    void HoldObject(ObjectId id);
    void HoldOther(std::any value);
    Ref<Object> HeldObject() const;
    const std::any* HeldOther() const;

    /// A plain value as it is, an object's handle, or anything else in a box that copies share.
    std::any content;
};

}  // namespace Engine
