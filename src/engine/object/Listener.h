#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/Ref.h"

namespace Engine {

/// Something to call later, tied to an owner: once the owner is destroyed, calling it does nothing.
///
///     {this, &Dock::HandleTruckFull}   equal to any other built from the same two, so it can be removed
///     {this, [this] { ... }}           equal only to its own copies
///     {&FreeFunction}                  no owner; always runs
///
/// The owner is given as a pointer, a Ref or a std::shared_ptr, and is not kept alive.
template <class... Args>
class Listener {
    template <class Owner>
    using OwnerType = std::remove_pointer_t<decltype(Ref(std::declval<const Owner&>()).Get())>;

public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class Owner, class Method, class Class>
        requires std::is_function_v<Method> && std::invocable<Method Class::*, Class&, Args...>
    Listener(const Owner& receiver, Method Class::* method) {
        BindMethod<OwnerType<Owner>, Method>(Ref(receiver).Id(), method);
    }

    /// Picks the fitting one among overloads.
    template <class Owner, class Class>
    Listener(const Owner& receiver, void (Class::*method)(Args...)) {
        BindMethod<OwnerType<Owner>, void(Args...)>(Ref(receiver).Id(), method);
    }

    template <class Owner, class Callable>
        requires std::is_class_v<Callable> && std::invocable<Callable&, Args...>
    Listener(const Owner& owner, Callable callable) : Listener(Unowned(std::move(callable))) {
        this->owner = Ref(owner).Id();
        isOwned = true;
    }

    // A plain function is kept as its address, which is also what tells two listeners apart.
    Listener(void (*function)(Args...))
        : identity{reinterpret_cast<uintptr_t>(function)}, call([](const Listener& self, Args... args) {
              // NOLINTNEXTLINE(performance-no-int-to-ptr): the address kept above, turned back.
              reinterpret_cast<void (*)(Args...)>(self.identity[0])(std::forward<Args>(args)...);
          }) {}

    /// For a callable that touches nothing which could be destroyed before it runs.
    template <class Callable>
    static Listener Unowned(Callable callable) {
        Listener listener;
        listener.closure = std::make_shared<Callable>(std::move(callable));
        listener.call = [](const Listener& self, Args... args) {
            // The callable may overwrite the very listener that holds it.
            const std::shared_ptr<void> running = self.closure;
            (*static_cast<Callable*>(running.get()))(std::forward<Args>(args)...);
        };
        return listener;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return call && (!isOwned || FindObject(owner)); }

    void operator()(Args... args) const {
        if (*this) {
            call(*this, std::forward<Args>(args)...);
        }
    }

    friend bool operator==(const Listener& a, const Listener& b) {
        return a.owner == b.owner && a.identity == b.identity && a.closure == b.closure;
    }

private:
    /// The bits of a pointer to a function or to a member function.
    using Identity = std::array<uintptr_t, 2>;

    template <class Receiver, class Method>
    void BindMethod(ObjectId receiver, Method Receiver::* method) {
        owner = receiver;
        isOwned = true;
        identity = std::bit_cast<Identity>(method);
        call = [](const Listener& self, Args... args) {
            (Ref<Receiver>::FromId(self.owner).Get()->*std::bit_cast<Method Receiver::*>(self.identity))(
                std::forward<Args>(args)...);
        };
    }

    ObjectId owner;
    bool isOwned = false;
    Identity identity{};
    std::shared_ptr<void> closure;
    void (*call)(const Listener&, Args...) = nullptr;
};

}  // namespace Engine
