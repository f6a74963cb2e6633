#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/object/ListenerList.h"
#include "engine/object/Value.h"

namespace Engine {

struct OperationInfo;

/// A call bound in content: an operation of a target, with the event's own arguments or with fixed ones.
struct Binding {
    Ref<Object> target;
    const OperationInfo* operation = nullptr;
    bool passesEventArguments = false;
    std::vector<Value> arguments;

    /// Does nothing once the target is destroyed.
    void Call(std::span<const Value> eventArguments) const;
};

/// An event that content can bind as well as code. The bound calls run first, then the added listeners.
/// Removing a listener takes out all its registrations; Clear leaves the bound calls in place.
template <class... Args>
class EventList : public ListenerList<Args...> {
public:
    void Remove(const Listener<Args...>& listener) { std::erase(this->Edit(), listener); }

    bool IsEmpty() const { return !bindings && ListenerList<Args...>::IsEmpty(); }

    void Invoke(Args... args) const {
        auto snapshot = this->Snapshot();
        if (const auto bound = bindings) {
            const std::array<Value, sizeof...(Args)> values{Value(args)...};
            for (const Binding& binding : *bound) {
                binding.Call(values);
            }
        }
        this->Call(std::move(snapshot), args...);
    }

    std::span<const Binding> Bindings() const { return bindings ? *bindings : std::span<const Binding>(); }

    void SetBindings(std::vector<Binding> calls) {
        bindings = calls.empty() ? nullptr : std::make_shared<const std::vector<Binding>>(std::move(calls));
    }

private:
    std::shared_ptr<const std::vector<Binding>> bindings;
};

}  // namespace Engine
