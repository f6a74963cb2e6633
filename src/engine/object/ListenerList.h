#pragma once

#include <memory>
#include <vector>

#include "engine/object/Listener.h"

namespace Engine {

/// What event lists and callback lists share: listeners in the order added.
///
/// Invoke calls those that were there when it began, whatever they add or remove meanwhile, and passes on
/// the first exception. It allocates nothing, and a listener may even destroy the list.
template <class... Args>
class ListenerList {
public:
    void Add(Listener<Args...> listener) {
        // Dropping dead listeners here keeps a long-lived list from growing with every level played.
        std::erase_if(Edit(), [](const Listener<Args...>& other) { return !other; });
        listeners->push_back(std::move(listener));
    }

    void Clear() { listeners.reset(); }
    bool IsEmpty() const { return Count() == 0; }
    int Count() const { return listeners ? static_cast<int>(listeners->size()) : 0; }

    void Invoke(Args... args) const { Call(listeners, args...); }

protected:
    using Listeners = std::vector<Listener<Args...>>;

    std::shared_ptr<const Listeners> Snapshot() const { return listeners; }

    static void Call(const std::shared_ptr<const Listeners> snapshot, Args&... args) {
        if (snapshot) {
            for (const Listener<Args...>& listener : *snapshot) {
                listener(args...);
            }
        }
    }

    /// The listeners, copied first if a running Invoke is still walking them.
    Listeners& Edit() {
        if (listeners.use_count() != 1) {
            listeners = listeners ? std::make_shared<Listeners>(*listeners) : std::make_shared<Listeners>();
        }
        return *listeners;
    }

private:
    std::shared_ptr<Listeners> listeners;
};

}  // namespace Engine
