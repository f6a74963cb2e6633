#pragma once

#include <bit>
#include <concepts>
#include <initializer_list>
#include <utility>

#include "engine/content/Codec.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

class Component;

/// What a class describes itself to, in `static void Describe(Engine::Type<Beacon>& type)`. That one
/// description loads it, copies it, saves it and answers look-ups by name. Defaults come from the
/// constructor, and a copy starts from them too: a field that is not described is not copied. Names are
/// string literals.
///
/// A class that adds nothing to its base needs no Describe. Public members named OnBeforeSerialize and
/// OnAfterDeserialize are called before its fields are copied or saved, and after they were filled.
template <class T>
class Type {
public:
    /// Takes on the base's description. Not needed directly under Component, Asset or Record.
    template <class B>
        requires std::derived_from<T, B>
    void Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        info.executionOrder = hasOwnOrder ? info.executionOrder : info.base->executionOrder;
        info.expandShorthand = info.expandShorthand ? info.expandShorthand : info.base->expandShorthand;
    }

    template <class V, class Class>
    void Field(std::string_view name, V Class::* member) {
        // Under the ABI of every platform we build for, a pointer to a data member is its offset.
        const V T::* ownMember = member;
        info.fields.push_back({name, std::bit_cast<std::ptrdiff_t>(ownMember), &codecTable<V>});
    }

    /// A value that can be read by name.
    template <class Getter>
    void Property(std::string_view name, Getter getter) {
        info.properties.push_back(
            {name, [getter](void* self) { return Value((static_cast<T*>(self)->*getter)()); }});
    }

    /// An operation that content may bind. Of overloads, pick one with `Operation<void, float>(...)`.
    template <class Result, class... Params, class Class>
    void Operation(std::string_view name, Result (Class::*method)(Params...)) {
        AddOperation<Result, std::remove_cvref_t<Params>...>(name, method,
                                                             std::index_sequence_for<Params...>());
    }

    template <class Result, class... Params, class Class>
    void Operation(std::string_view name, Result (Class::*method)(Params...) const) {
        AddOperation<Result, std::remove_cvref_t<Params>...>(name, method,
                                                             std::index_sequence_for<Params...>());
    }

    /// Components of a lower order are called first. The default is the base's, else 0.
    void ExecutionOrder(int order) {
        info.executionOrder = order;
        hasOwnOrder = true;
    }

    /// Lets content write the class in a shorter form. `expand` turns that into a map of fields, returns
    /// any other form as it is, and may throw DataError.
    void Shorthand(DataNode (*expand)(const DataNode& node)) { info.expandShorthand = expand; }

    /// Tests an authored component or asset once everything it refers to is loaded. What `check` throws
    /// (best an InvalidField) refuses the content, with file and line.
    void Check(void (T::*check)() const) {
        info.check = [check](void* self) { (static_cast<const T*>(self)->*check)(); };
    }

    /// Content may name a file with one of these endings where it needs this asset. The path goes to the
    /// field "file".
    void FileExtensions(std::initializer_list<std::string_view> extensions) {
        info.fileExtensions = extensions;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    static TypeInfo Build() {
        Type type;
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            type.template Base<std::conditional_t<true, Component, T>>();
        }
        if constexpr (requires { &T::Describe; }) {
            type.DescribeWith(&T::Describe);
        }
        type.AddLifeCycle();
        return std::move(type.info);
    }

    /// An inherited Describe tells which base is the nearest one described.
    template <class Described>
    void DescribeWith(void (*describe)(Type<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Base<Described>();
        }
    }

    void AddLifeCycle() {
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        }
        if constexpr (requires(T& self) { self.OnBeforeSerialize(); }) {
            info.beforeSerialize = [](void* self) { static_cast<T*>(self)->OnBeforeSerialize(); };
        }
        if constexpr (requires(T& self) { self.OnAfterDeserialize(); }) {
            info.afterDeserialize = [](void* self) { static_cast<T*>(self)->OnAfterDeserialize(); };
        }
    }

    template <class Result, class... Params, class Method, size_t... Index>
    void AddOperation(std::string_view name, Method method, std::index_sequence<Index...>) {
        const auto invoke = [method](void* self, [[maybe_unused]] std::span<const Value> arguments) {
            if constexpr (std::is_void_v<Result>) {
                (static_cast<T*>(self)->*method)(arguments[Index].template Get<Params>()...);
                return Value();
            } else {
                return Value((static_cast<T*>(self)->*method)(arguments[Index].template Get<Params>()...));
            }
        };
        info.operations.push_back({name, {ParameterOf<Params>()...}, invoke});
    }

    template <class P>
    static OperationInfo::Parameter ParameterOf() {
        if constexpr (HasCodec<P>) {
            return {&typeid(P), &Detail::ReadAsValue<P>};
        } else {
            return {&typeid(P), nullptr};
        }
    }

    TypeInfo info{typeid(T)};
    bool hasOwnOrder = false;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Type<T>::Build();
    return info;
}

/// The description of a value as what it really is, whether or not it is an Object.
template <class T>
Instance InstanceOf(T& value) {
    if constexpr (std::is_base_of_v<Object, T>) {
        if (typeid(value) != typeid(T)) {
            return Instance::Of(value);
        }
    }
    return {&TypeOf<T>(), &value};
}

}  // namespace Engine
