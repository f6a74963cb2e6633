/*
 * Turns curves and keys from content into the values that one object shows at a given time. Keys
 * of whole vectors are split into a list for each axis while content is read, so evaluation only
 * ever deals with single-number curves. An AnimationTrack passes each question on to the member
 * that its AnimatedProperty selects and packs the answer into a Vector4, whatever the property.
 * Ask Animates first, since Evaluate expects the property to have keys.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

#include "engine/content/Type.h"

namespace Engine {
namespace {

/// Of `[time, vector]`, the key `[time, number]` for one axis; nothing where the vector has no such axis.
std::optional<DataNode> KeyForAxis(const DataNode& key, size_t axis) {
    if (!key.IsList() || key.Items().size() != 2) {
        throw DataError(key, "expected a key: [time, [x, y, z]]");
    }

    const DataNode& vector = key.Items()[1];
    // A scalar stands for all three axes: `[1, 2]` gives x, y and z the key `[1, 2]`.
    if (!vector.IsScalar() && (vector.Items().size() < 2 || vector.Items().size() > 3)) {
        throw DataError(vector, "expected a list of 2 or 3 numbers");
    }
    // A pair has no z: `[0.5, [3, 4]]` becomes `[0.5, 3]` for x and `[0.5, 4]` for y, and adds no
    // key to z.
    if (!vector.IsScalar() && axis >= vector.Items().size()) {
        return std::nullopt;
    }

    DataNode axisKey = DataNode::List(key.GetPlace());
    axisKey.Append(key.Items()[0]);
    axisKey.Append(vector.IsScalar() ? vector : vector.Items()[axis]);
    return axisKey;
}

DataNode SplitIntoAxes(const DataNode& node) {
    // Anything but a list, such as `{y: curve}`, is already in the form that the fields below
    // read, so it passes through as it is.
    if (!node.IsList()) {
        return node;
    }

    constexpr const char* names[] = {"x", "y", "z"};
    DataNode axes = DataNode::Map(node.GetPlace());
    for (size_t axis = 0; axis < std::size(names); ++axis) {
        DataNode keys = DataNode::List(node.GetPlace());
        for (const DataNode& key : node.Items()) {
            if (auto axisKey = KeyForAxis(key, axis)) {
                keys.Append(std::move(*axisKey));
            }
        }
        axes.Add(names[axis], std::move(keys));
    }
    return axes;
}

// The value of the last key at or before `time`, without interpolation. With keys (0, 1) and (2,
// 0), time 1.9 gives 1 and time 2 gives 0. Before the first key, the first key's value holds. The
// curve must have a key, and its keys must be in order of time for the binary search.
float HeldValue(const AnimationCurve& curve, float time) {
    const auto keys = curve.Keys();
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationCurve::Key::time);
    return next == keys.begin() ? next->value : std::prev(next)->value;
}

}  // namespace

void VectorCurve::Describe(Type<VectorCurve>& type) {
    type.Shorthand(&SplitIntoAxes);
    type.Field("x", &VectorCurve::x);
    type.Field("y", &VectorCurve::y);
    type.Field("z", &VectorCurve::z);
}

float VectorCurve::EndTime() const {
    return std::max({x.EndTime(), y.EndTime(), z.EndTime()});
}

Vector3 VectorCurve::Evaluate(float time, Vector3 rest) const {
    // With a curve only for y that gives 3, a rest of (5, 0, 2) becomes (5, 3, 2).
    return {x.IsEmpty() ? rest.x : x.Evaluate(time), y.IsEmpty() ? rest.y : y.Evaluate(time),
            z.IsEmpty() ? rest.z : z.Evaluate(time)};
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path);
    type.Field("position", &AnimationTrack::position);
    type.Field("rotation", &AnimationTrack::rotation);
    type.Field("scale", &AnimationTrack::scale);
    type.Field("anchoredPosition", &AnimationTrack::anchoredPosition);
    type.Field("color", &AnimationTrack::color);
    type.Field("alpha", &AnimationTrack::alpha);
    type.Field("groupAlpha", &AnimationTrack::groupAlpha);
    type.Field("active", &AnimationTrack::active);
}

bool AnimationTrack::Animates(AnimatedProperty property) const {
    // In the order of the enum, whose value is the index. A new property needs its entry at the
    // same place here, and a case in Evaluate.
    const bool isEmpty[] = {position.IsEmpty(),         rotation.IsEmpty(), scale.IsEmpty(),
                            anchoredPosition.IsEmpty(), color.IsEmpty(),    alpha.IsEmpty(),
                            groupAlpha.IsEmpty(),       active.IsEmpty()};
    return !isEmpty[static_cast<int>(property)];
}

float AnimationTrack::EndTime() const {
    return std::max({position.EndTime(), rotation.EndTime(), scale.EndTime(), anchoredPosition.EndTime(),
                     color.EndTime(), alpha.EndTime(), groupAlpha.EndTime(), active.EndTime()});
}

Vector4 AnimationTrack::Evaluate(AnimatedProperty property, float time, Vector4 rest) const {
    switch (property) {
        case AnimatedProperty::Position:
            return {position.Evaluate(time, rest), 0};
        case AnimatedProperty::Rotation:
            return {rotation.Evaluate(time, rest), 0};
        case AnimatedProperty::Scale:
            return {scale.Evaluate(time, rest), 0};
        case AnimatedProperty::AnchoredPosition:
            return {anchoredPosition.Evaluate(time, rest), 0};
        // The braces give `shown` its own scope; without them the later cases would jump past its
        // initialization, which does not compile.
        case AnimatedProperty::Color: {
            const Color shown = color.Evaluate(time);
            return {shown.r, shown.g, shown.b, shown.a};
        }
        case AnimatedProperty::Alpha:
            return Vector4(alpha.Evaluate(time));
        case AnimatedProperty::GroupAlpha:
            return Vector4(groupAlpha.Evaluate(time));
        case AnimatedProperty::Active:
            return Vector4(HeldValue(active, time));
    }
    return rest;
}

}  // namespace Engine
