#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// A colour that changes over time, blended evenly from key to key. With no keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;

    bool IsEmpty() const { return keys.empty(); }
    /// In order of time.
    std::span<const Key> Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
