#pragma once

#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/object/Ref.h"

namespace Engine {

class AnimatorController;
class SceneObject;

/// One property of one object, as an animator moves it. In a state that does not animate it, it is at rest:
/// as it was when the channel was made.
class AnimationChannel {
public:
    /// One for each property that any state animates. Logs the tracks that have nothing to move.
    static std::vector<AnimationChannel> Bind(const AnimatorController& controller, Ref<SceneObject> root);

    /// Remembers what it shows now, to blend from.
    void BeginBlend() { blendStart = shown; }
    /// `weight` runs from 0, the remembered value, to 1. Returns whether there is something new to Write.
    bool Sample(size_t state, float time, float weight);
    /// Activating an object runs the game's code, which may do anything to the animator.
    void Write() const;

private:
    AnimationChannel(Ref<Object> target, AnimatedProperty property, size_t stateCount);

    /// Rotations are keyed as angles, and blended and shown as quaternions.
    Vector4 ToShown(Vector4 value) const;
    Vector4 Blend(Vector4 value, float weight) const;

    Ref<Object> target;
    AnimatedProperty property;
    std::vector<const AnimationTrack*> tracksByState;  ///< In the controller, which the animator keeps alive.
    Vector4 rest;
    Vector4 shown;
    Vector4 blendStart;
};

}  // namespace Engine
