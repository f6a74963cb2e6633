#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/object/Object.h"

namespace Engine {

/// Thrown when an empty Ref, or one to a destroyed object, is used.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const std::type_info& type);
};

namespace Detail {
[[noreturn]] void ThrowEmptyReference(const std::type_info& type);
}

/// A handle to an object that tests false once the object is destroyed. It owns nothing. `T` is a kind of
/// Object, or an interface that some objects implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            id = object ? static_cast<const Object*>(object)->Id() : ObjectId();
        } else if (const auto* implementer = dynamic_cast<const Object*>(object)) {
            id = implementer->Id();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(Ref<U> other) : id(other.Id()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    /// For the engine: the caller vouches that the id names a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id = id;
        return ref;
    }

    explicit operator bool() const { return FindObject(id) != nullptr; }
    ObjectId Id() const { return id; }

    /// The object or null, for use on the spot. Never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(FindObject(id));
        } else {
            return dynamic_cast<T*>(FindObject(id));
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) {
            Detail::ThrowEmptyReference(typeid(T));
        }
        return *object;
    }

    T* operator->() const { return &**this; }

    /// The same object as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(FindObject(id)) ? Ref<U>::FromId(id) : nullptr;
    }

    /// Shares in owning an asset or a shared record. Null for anything else.
    std::shared_ptr<T> Share() const {
        Object* object = FindObject(id);
        const std::shared_ptr<Object> owner = object ? object->weak_from_this().lock() : nullptr;
        return owner ? std::shared_ptr<T>(owner, Get()) : nullptr;
    }

    /// A destroyed object equals nullptr, but keeps its identity among other Refs, so that keys stay put.
    friend bool operator==(Ref ref, std::nullptr_t) { return !ref; }
    friend bool operator==(Ref a, Ref b) { return a.id == b.id; }
    /// For ordered containers only: the order means nothing, and may differ from launch to launch.
    friend bool operator<(Ref a, Ref b) { return a.id < b.id; }

    template <class U>
    bool operator==(Ref<U> other) const {
        return id == other.Id();
    }

private:
    ObjectId id;
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectId> {
    size_t operator()(Engine::ObjectId id) const noexcept { return size_t{id.generation} << 32 | id.slot; }
};

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(Engine::Ref<T> ref) const noexcept { return std::hash<Engine::ObjectId>()(ref.Id()); }
};
