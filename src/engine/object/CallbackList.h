#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/object/ListenerList.h"

namespace Engine {

/// Listeners added by code. Removing one takes out its last registration only.
template <class... Args>
class CallbackList : public ListenerList<Args...> {
public:
    void Remove(const Listener<Args...>& listener) {
        auto& all = this->Edit();
        const auto last = std::find(all.rbegin(), all.rend(), listener);
        if (last != all.rend()) {
            all.erase(std::next(last).base());
        }
    }

    /// What a raise now would call, in the order added: those of destroyed owners are left out. It is a copy,
    /// which later changes to the list leave alone.
    std::vector<Listener<Args...>> GetInvocationList() const {
        std::vector<Listener<Args...>> live;
        if (const auto all = this->Snapshot()) {
            std::ranges::copy_if(*all, std::back_inserter(live), [](const Listener<Args...>& listener) {
                return static_cast<bool>(listener);
            });
        }
        return live;
    }
};

}  // namespace Engine
