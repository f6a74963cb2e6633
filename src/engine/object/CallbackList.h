#pragma once

#include <algorithm>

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
};

}  // namespace Engine
