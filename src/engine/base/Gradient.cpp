/*
 * Sorts the keys once, then finds the two around a time by binary search and blends them.
 */
#include "engine/base/Gradient.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace Engine {

Gradient::Gradient(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White();
    }

    // Finds the first key later than time, so keys at equal times never form a pair and the last
    // of them counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }

    const Key& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

}  // namespace Engine
