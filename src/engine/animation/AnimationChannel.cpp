/*
 * Connects an animator controller's tracks to the objects they move, with one channel for each
 * pair of target and property. Bind creates the channels and notes which track each state uses.
 * Sample then works out a state's value at a given time, blends it from blendStart and keeps it in
 * shown, and Write hands shown to the target. Values of every property travel as a Vector4, with
 * rotations turned into quaternions before they are blended.
 */
#include "engine/animation/AnimationChannel.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// What holds the property, on the object at that path.
Ref<Object> FindTarget(Ref<SceneObject> root, const std::string& path, AnimatedProperty property) {
    // An empty path means the root itself.
    const Ref<SceneObject> object = path.empty() ? root : root->Find(path);
    if (!object) {
        return nullptr;
    }

    // The type returned for a property must match the casts in Read and Write, which are
    // unchecked.
    switch (property) {
        case AnimatedProperty::AnchoredPosition:
            return object->GetRectTransform();
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha:
            return object->GetComponent<Graphic>();
        case AnimatedProperty::GroupAlpha:
            return object->GetComponent<CanvasGroup>();
        case AnimatedProperty::Active:
            return object;
        default:
            return object->GetTransform();
    }
}

Vector4 Read(const Object& target, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return {static_cast<const Transform&>(target).LocalPosition(), 0};
        case AnimatedProperty::Rotation:
            return {static_cast<const Transform&>(target).LocalEulerAngles(), 0};
        case AnimatedProperty::Scale:
            return {static_cast<const Transform&>(target).LocalScale(), 0};
        case AnimatedProperty::AnchoredPosition:
            return {static_cast<const RectTransform&>(target).AnchoredPosition(), 0, 0};
        case AnimatedProperty::Color: {
            const Color color = static_cast<const Graphic&>(target).GetColor();
            return {color.r, color.g, color.b, color.a};
        }
        case AnimatedProperty::Alpha:
            // A single number fills all four components, and Write takes it back from x.
            return Vector4(static_cast<const Graphic&>(target).GetColor().a);
        case AnimatedProperty::GroupAlpha:
            return Vector4(static_cast<const CanvasGroup&>(target).Alpha());
        case AnimatedProperty::Active:
            return Vector4(static_cast<const SceneObject&>(target).IsActive());
    }
    return {};
}

}  // namespace

std::vector<AnimationChannel> AnimationChannel::Bind(const AnimatorController& controller,
                                                     Ref<SceneObject> root) {
    const std::vector<AnimatorState>& states = controller.States();
    std::vector<AnimationChannel> channels;

    const auto add = [&](size_t state, const AnimationTrack& track, AnimatedProperty property) {
        const Ref<Object> target = FindTarget(root, track.path, property);
        if (!target) {
            // Only this track is skipped for this property; the remaining ones are still bound.
            Log::Error("The animator on {} finds no {} at '{}'", root->Path(), NameOf(property), track.path);
            return;
        }

        // States that animate the same property of the same object share a channel. If states 0
        // and 2 of three do, tracksByState holds a track, null and a track.
        auto channel = std::ranges::find_if(channels, [&](const AnimationChannel& other) {
            return other.target == target && other.property == property;
        });
        if (channel == channels.end()) {
            // insert may move the vector's storage, so the iterator it returns replaces the old
            // one.
            channel = channels.insert(channel, AnimationChannel(target, property, states.size()));
        }
        // Keeps a pointer and not a copy, so the track must stay in place while the channel is in
        // use. A later track of the same state replaces an earlier one.
        channel->tracksByState[state] = &track;
    };

    // With properties in the outer loop, channels come out in the order of the enum's members,
    // whichever state uses them first.
    for (const AnimatedProperty property : MembersOf<AnimatedProperty>()) {
        for (size_t state = 0; state < states.size(); ++state) {
            for (const AnimationTrack& track : states[state].tracks) {
                if (track.Animates(property)) {
                    add(state, track, property);
                }
            }
        }
    }
    return channels;
}

// Members are initialized in the order the class declares them. ToShown needs property, shown
// needs rest and blendStart needs shown, so that order must hold there.
AnimationChannel::AnimationChannel(Ref<Object> target, AnimatedProperty property, size_t stateCount)
    : target(target),
      property(property),
      tracksByState(stateCount),
      rest(Read(*target, property)),
      shown(ToShown(rest)),
      blendStart(shown) {}

bool AnimationChannel::Sample(size_t state, float time, float weight) {
    const AnimationTrack* track = tracksByState[state];
    // A state without a track for this property goes back to the rest value, so nothing lingers
    // from the state before.
    const Vector4 value = Blend(ToShown(track ? track->Evaluate(property, time, rest) : rest), weight);
    // exchange stores the new value and returns the old, so the result is true only when shown has
    // changed.
    return std::exchange(shown, value) != value;
}

Vector4 AnimationChannel::ToShown(Vector4 value) const {
    if (property != AnimatedProperty::Rotation) {
        return value;
    }
    // Euler angles blend badly across the wrap, as from 350 to 10 degrees, where halfway would
    // give 180 and not 0.
    const Quaternion rotation = FromEuler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector4 AnimationChannel::Blend(Vector4 value, float weight) const {
    // An on/off value cannot be mixed: halfway from 1 to 0 is 0.5, which Write would take as
    // active. It switches at once, whatever the weight.
    if (weight >= 1 || property == AnimatedProperty::Active) {
        return value;
    }
    // Mixing by component shortens a quaternion: halfway between (0, 0, 0, 1) and (0, 0, 1, 0) the
    // length is about 0.71, hence the normalizing.
    if (property == AnimatedProperty::Rotation) {
        // A quaternion and its negative are the same rotation; the nearer one is the short way round.
        return Normalized(Lerp(blendStart, value * Sign(glm::dot(blendStart, value)), weight));
    }
    return Lerp(blendStart, value, weight);
}

void AnimationChannel::Write() const {
    // Bind makes no channel without a target, so this covers a reference that has become empty
    // since.
    if (!target) {
        return;
    }

    switch (property) {
        case AnimatedProperty::Position:
            return static_cast<Transform&>(*target).SetLocalPosition(shown);
        case AnimatedProperty::Rotation:
            // The quaternion takes w first, while shown keeps it last.
            return static_cast<Transform&>(*target).SetLocalRotation({shown.w, shown.x, shown.y, shown.z});
        case AnimatedProperty::Scale:
            return static_cast<Transform&>(*target).SetLocalScale(shown);
        case AnimatedProperty::AnchoredPosition:
            return static_cast<RectTransform&>(*target).SetAnchoredPosition(shown);
        case AnimatedProperty::Color:
            return static_cast<Graphic&>(*target).SetColor({shown.r, shown.g, shown.b, shown.a});
        case AnimatedProperty::Alpha:
            return static_cast<Graphic&>(*target).SetAlpha(shown.x);
        case AnimatedProperty::GroupAlpha:
            return static_cast<CanvasGroup&>(*target).SetAlpha(shown.x);
        case AnimatedProperty::Active:
            return static_cast<SceneObject&>(*target).SetActive(shown.x != 0);
    }
}

}  // namespace Engine
