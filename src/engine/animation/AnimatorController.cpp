/*
 * Describes the content of an animator controller, completes it after reading, and checks that its
 * names fit together. Sorting the events and stretching the length happen for each state on its
 * own, while Check looks across states, parameters and transitions. Animator leans on both: it
 * walks events in order, and looks up a transition's target without handling a missing one.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Type.h"

namespace Engine {

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time);
    type.Field("call", &AnimationEvent::call);
    type.Field("with", &AnimationEvent::with);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name);
    type.Field("tracks", &AnimatorState::tracks);
    type.Field("events", &AnimatorState::events);
    type.Field("length", &AnimatorState::length);
    // The quoted names are what content spells, and may differ from the members, as here and with
    // `waitForEnd`. Changing one breaks existing content; renaming a member does not.
    type.Field("loop", &AnimatorState::loops);
    type.Field("speed", &AnimatorState::speed);
    type.Field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorState::OnAfterDeserialize() {
    // Stable, so that events at the same time are raised in the order content lists them. The next
    // line also needs the order, to find the latest event at the back.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    // The length only grows: a length of 1 with an event at 1.5 and a track ending at 2 becomes 2,
    // while a length of 3 stays 3 and leaves a pause after the last key.
    length = std::max(length, events.empty() ? 0 : events.back().time);
    for (const AnimationTrack& track : tracks) {
        length = std::max(length, track.EndTime());
    }
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to);
    type.Field("trigger", &AnimatorTransition::trigger);
    type.Field("parameter", &AnimatorTransition::parameter);
    type.Field("above", &AnimatorTransition::above);
    type.Field("below", &AnimatorTransition::below);
    type.Field("waitForEnd", &AnimatorTransition::waitsForEnd);
    type.Field("blend", &AnimatorTransition::blend);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("triggers", &AnimatorController::triggers);
    type.Field("floats", &AnimatorController::floats);
    type.Field("states", &AnimatorController::states);
    type.Field("transitions", &AnimatorController::transitions);
    type.Check(&AnimatorController::Check);
}

std::optional<size_t> AnimatorController::FindState(const std::string& stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::ranges::find(triggers, trigger) != triggers.end();
}

void AnimatorController::Check() const {
    for (size_t index = 0; index < states.size(); ++index) {
        const AnimatorState& state = states[index];
        // FindState returns the first match, so a repeated name shows up at its second use: in
        // Idle, Run, Idle, index 2 finds 0 and is refused.
        if (FindState(state.name) != index) {
            throw InvalidField("states", fmt::format("two states are named '{}'", state.name), index);
        }
        if (!state.speedParameter.empty() && !floats.contains(state.speedParameter)) {
            throw InvalidField("states", fmt::format("there is no float '{}'", state.speedParameter), index);
        }
    }

    for (size_t index = 0; index < transitions.size(); ++index) {
        if (const std::string mistake = FindMistake(transitions[index]); !mistake.empty()) {
            throw InvalidField("transitions", mistake, index);
        }
    }
}

// Reports the first mistake only. An empty `from`, `trigger` or `parameter` means that the
// condition is not used, and is not looked up.
std::string AnimatorController::FindMistake(const AnimatorTransition& transition) const {
    if (!transition.from.empty() && !FindState(transition.from)) {
        return fmt::format("there is no state '{}'", transition.from);
    }
    // No exception for an empty `to`: each transition must lead to a state that exists.
    if (!FindState(transition.to)) {
        return fmt::format("there is no state '{}'", transition.to);
    }
    if (!transition.trigger.empty() && !HasTrigger(transition.trigger)) {
        return fmt::format("there is no trigger '{}'", transition.trigger);
    }
    if (!transition.parameter.empty() && !floats.contains(transition.parameter)) {
        return fmt::format("there is no float '{}'", transition.parameter);
    }
    // Equal means that one came without the other: a parameter with no bound, or a bound with no
    // parameter. The optionals are tested for presence, so `above: 0` counts as a bound.
    if (transition.parameter.empty() == (transition.above || transition.below)) {
        return "a 'parameter' goes with 'above' or 'below'";
    }
    return {};
}

}  // namespace Engine
