#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A number that changes over time: cubic pieces between keys, level before the first and after the last.
class AnimationCurve {
public:
    /// Tangents are slopes, in value per unit of time. One that is not given follows the neighbouring keys
    /// smoothly and never overshoots them; two such keys alone make a straight line.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> inTangent;
        std::optional<float> outTangent;
    };

    /// Has no keys, and is 0 everywhere.
    AnimationCurve() = default;
    /// Two keys at the same time make a jump.
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime = 0, float start = 0, float endTime = 1, float end = 1);
    /// Straight lines from key to key, whatever their tangents.
    static AnimationCurve Straight(std::vector<Key> keys);
    /// The curves that content can name; docs/content.md lists them.
    static std::optional<AnimationCurve> Preset(std::string_view name);

    float Evaluate(float time) const;

    bool IsEmpty() const { return keys.empty(); }
    /// In order of time, each with both tangents.
    std::span<const Key> Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
