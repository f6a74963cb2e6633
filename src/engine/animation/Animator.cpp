/*
 * Runs each enabled animator as a state machine, once a frame. An update takes at most one
 * transition, advances the state's clock while collecting the events it passes, poses the
 * channels, and only then raises those events, so their handlers find the new pose in place. Enter
 * is the one place that moves to another state, and resets the clock, the event cursor and the
 * blend together. Channels are bound at the first update after a controller is set, and point into
 * that controller's tracks.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/EnabledList.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Static<EnabledList<Animator>> enabled;

/// Returns whether the component has an operation that fits the event.
bool TryCall(Component& component, const AnimationEvent& event) {
    if (!Types().Find(typeid(component))) {
        return false;
    }

    const Instance instance = Instance::Of(component);
    // The first operation that fits is called and the rest are left alone. An event without an
    // argument fits only an operation without parameters; one with an argument needs exactly one
    // parameter that can be read from content.
    for (const OperationInfo* operation : instance.FindOperations(event.call)) {
        const auto& parameters = operation->parameters;
        if (!event.with && parameters.empty()) {
            instance.Invoke(*operation, {});
            return true;
        }
        if (event.with && parameters.size() == 1 && parameters[0].read) {
            Reader reader;
            const Value argument = parameters[0].read(reader, DataNode::Scalar(*event.with, {}));
            instance.Invoke(*operation, {&argument, 1});
            return true;
        }
    }
    return false;
}

}  // namespace

void HumanBone::Describe(Type<HumanBone>& type) {
    type.Field("bone", &HumanBone::bone);
    type.Field("transform", &HumanBone::transform);
}

void Animator::Describe(Type<Animator>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("controller", &Animator::controller);
    type.Field("unscaledTime", &Animator::usesUnscaledTime);
    type.Field("humanBones", &Animator::humanBones);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("ResetTrigger", &Animator::ResetTrigger);
    type.Operation("SetFloat", &Animator::SetFloat);
}

Ref<Transform> Animator::GetBoneTransform(HumanBodyBones bone) const {
    // If a bone is listed twice, the first entry wins.
    const auto mapped = std::ranges::find(humanBones, bone, &HumanBone::bone);
    return mapped != humanBones.end() ? mapped->transform : nullptr;
}

void Animator::UpdateAll() {
    // A copy: events may enable and disable animators.
    for (const Ref<Animator> animator : std::vector(enabled->All())) {
        // Checked as each one's turn comes, because an animator earlier in the copy may have
        // disabled or destroyed this one. HasStates keeps Update from indexing an empty list of
        // states.
        if (animator && animator->IsActiveAndEnabled() && animator->HasStates()) {
            Guarded([&] { animator->Update(); });
        }
    }
}

void Animator::SetController(Ref<AnimatorController> value) {
    // The channels hold plain pointers to tracks in the old controller, so they go before it may
    // be released.
    channels.reset();
    posed.reset();
    controller = value.Share();
    triggers.clear();
    floats.clear();
    Enter(0, 0);
}

void Animator::SetTrigger(const std::string& name) {
    if (controller && controller->HasTrigger(name)) {
        triggers.insert(name);
    } else if (controller) {
        Log::Warning("The animator on {} has no trigger '{}'", GetObject()->Path(), name);
    }
}

std::vector<std::string> Animator::TriggerNames() const {
    return controller ? controller->Triggers() : std::vector<std::string>();
}

void Animator::SetFloat(const std::string& name, float value) {
    if (controller && controller->Floats().contains(name)) {
        floats[name] = value;
    } else if (controller) {
        Log::Warning("The animator on {} has no float '{}'", GetObject()->Path(), name);
    }
}

float Animator::GetFloat(const std::string& name) const {
    // A value that was set hides the controller's first value; clearing `floats` brings the first
    // values back.
    if (const auto found = floats.find(name); found != floats.end()) {
        return found->second;
    }
    return controller && controller->Floats().contains(name) ? controller->Floats().at(name) : 0;
}

std::string Animator::StateName() const {
    return HasStates() ? CurrentState().name : std::string();
}

void Animator::OnEnable() {
    enabled->Add(this);
}

void Animator::OnDisable() {
    enabled->Remove(this);
    // Inactive object, not merely a disabled component: back to the first state, without a blend.
    // Floats and channels are kept, so the rest values stay those from before any posing.
    if (!GetObject()->IsActiveInHierarchy()) {
        triggers.clear();
        Enter(0, 0);
    }
}

void Animator::Update() {
    // Binding comes before the first pose, so that the channels take their rest values from an
    // object this controller has not moved yet.
    if (!channels) {
        channels = AnimationChannel::Bind(*controller, GetObject());
    }

    // Before Advance, so it judges `hasReachedEnd` as the last frame left it: a state that reaches
    // its end is posed there once before a transition that waits for the end leaves it.
    TakeTransition();
    const std::vector<AnimationEvent> events =
        Advance(usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    Pose();
    for (const AnimationEvent& event : events) {
        // Asked again for each event, as the handler of the one before may have disabled this
        // animator. The events are copies, so a handler may also change the controller.
        if (IsActiveAndEnabled()) {
            Raise(event);
        }
    }
}

bool Animator::CanTake(const AnimatorTransition& transition) const {
    const std::string& here = CurrentState().name;
    const bool hasTrigger = !transition.trigger.empty();
    // From any state, only a trigger restarts the current one: other conditions would do so in every frame.
    const bool leavesHere =
        transition.from.empty() ? hasTrigger || transition.to != here : transition.from == here;
    if (!leavesHere || (hasTrigger && !IsTriggerSet(transition.trigger))) {
        return false;
    }

    // A transition with neither trigger nor parameter would otherwise be taken at once.
    const bool waitsForEnd = transition.waitsForEnd || (!hasTrigger && transition.parameter.empty());
    const float value = GetFloat(transition.parameter);
    // Both bounds are strict, and both must hold if given: with above 0.1 and below 1, 0.5 passes
    // but 0.1 and 1 do not.
    return (!waitsForEnd || hasReachedEnd) && (!transition.above || value > *transition.above) &&
           (!transition.below || value < *transition.below);
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : controller->Transitions()) {
        if (CanTake(transition)) {
            // Only the trigger of the transition taken is used up; others stay set for later
            // frames.
            ResetTrigger(transition.trigger);
            // The controller's Check has made sure that `to` names a state, so there is a value.
            Enter(controller->FindState(transition.to).value(), transition.blend);
            // Must come before Pose samples the new state. A transition taken in mid-blend starts
            // from the mixed pose on show, so nothing jumps.
            for (AnimationChannel& channel : *channels) {
                channel.BeginBlend();
            }
            return;
        }
    }
}

void Animator::Enter(size_t state, float blendSeconds) {
    stateIndex = state;
    time = 0;
    nextEvent = 0;
    hasReachedEnd = false;
    blendLength = blendSeconds;
    blendElapsed = 0;
    // Makes the next Pose go through the channels even if state, time and weight come out as they
    // were.
    posed.reset();
}

std::vector<AnimationEvent> Animator::Advance(float seconds) {
    const AnimatorState& state = CurrentState();
    const float speed = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
    // Never backwards, as `nextEvent` only moves forward within a pass. Speed 2 with a parameter
    // of 0.5 runs at 1.
    time += seconds * std::max(0.0f, speed);
    // In plain seconds, not scaled by speed, so that a blend into a state at speed 0 still
    // finishes.
    blendElapsed += seconds;

    std::vector<AnimationEvent> passed;
    const auto collectEvents = [&] {
        // Relies on the events being sorted by time. An event at 0 is passed by the first Advance
        // after Enter.
        for (; nextEvent < state.events.size() && state.events[nextEvent].time <= time; ++nextEvent) {
            passed.push_back(state.events[nextEvent]);
        }
    };

    // Once before the wrap for the tail of this pass, once after it for the start of the next.
    // With length 1, going from 0.9 by 0.3 reaches 1.2: an event at 0.95 is collected, time wraps
    // to 0.2, then an event at 0.1 is collected.
    collectEvents();
    hasReachedEnd = time >= state.length;
    // A length of 0 is left out because fmod by zero gives NaN.
    if (hasReachedEnd && state.loops && state.length > 0) {
        time = std::fmod(time, state.length);
        nextEvent = 0;
        collectEvents();
    }
    return passed;
}

void Animator::Pose() {
    // A blend of 0 seconds fails the comparison and gives 1, so there is no division by zero. With
    // a blend of 0.5 seconds, 0.125 elapsed gives 0.25.
    const float weight = blendElapsed < blendLength ? blendElapsed / blendLength : 1;
    const Posed now{stateIndex, time, weight};
    if (posed == now) {
        return;
    }
    posed.reset();

    // By index: an object that is activated here may give this animator another controller.
    size_t index = 0;
    for (; channels && index < channels->size() && IsActiveAndEnabled(); ++index) {
        AnimationChannel& channel = (*channels)[index];
        if (channel.Sample(stateIndex, time, weight)) {
            channel.Write();
        }
    }
    // Only a pose that went all the way through may be skipped next time.
    if (channels && index == channels->size()) {
        posed = now;
    }
}

void Animator::Raise(const AnimationEvent& event) {
    bool wasHeard = false;
    for (const Ref<Component> component : GetComponents<Component>()) {
        // Every component gets the event, not just the first that takes it. A call for which
        // Guarded returns false counts as heard, so that the error below is kept for events that
        // fit no operation.
        if (component && !Guarded([&] { wasHeard |= TryCall(*component, event); })) {
            wasHeard = true;
        }
    }
    if (!wasHeard) {
        Log::Error("Nothing on {} takes the animation event '{}'", GetObject()->Path(), event.call);
    }
}

}  // namespace Engine
