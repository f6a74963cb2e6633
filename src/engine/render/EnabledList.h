#pragma once

#include <algorithm>
#include <vector>

#include "engine/object/Ref.h"

namespace Engine {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    void Add(Ref<T> component) { components.push_back(component); }

    void Remove(Ref<T> component) {
        // From the back: what came last is most often the first to go.
        const auto found = std::find(components.rbegin(), components.rend(), component);
        if (found != components.rend()) {
            components.erase(std::next(found).base());
        }
    }

    const std::vector<Ref<T>>& All() const { return components; }

private:
    std::vector<Ref<T>> components;
};

}  // namespace Engine
