#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/object/Asset.h"

namespace Engine {

/// A moment at which a state calls an operation, on each component of the animator's object that has it.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string call;
    std::optional<std::string> with;  ///< Its one argument, spelled as content spells it.
};

/// One thing that an animator can be doing: a clip, and how it is played.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);
    void OnAfterDeserialize();

    std::string name;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    float length = 0;  ///< Seconds; at least up to its last key and event.
    bool loops = false;
    float speed = 1;
    std::string speedParameter;  ///< A float that multiplies `speed`. Below zero counts as zero.
};

/// A way from one state to another, taken once all its conditions hold. With none, it is taken at the end.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string from;  ///< Empty for any state.
    std::string to;
    std::string trigger;    ///< Is reset as the transition is taken.
    std::string parameter;  ///< A float, which must lie `above` or `below`.
    std::optional<float> above;
    std::optional<float> below;
    bool waitsForEnd = false;
    float blend = 0;  ///< Seconds over which the old pose gives way.
};

/// The states of an Animator and the ways between them. The first state is where it begins.
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);

    const std::vector<std::string>& Triggers() const { return triggers; }
    /// With their first values.
    const std::map<std::string, float>& Floats() const { return floats; }
    const std::vector<AnimatorState>& States() const { return states; }
    /// Of several that could be taken, the first wins.
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

    /// The state's index, or nothing.
    std::optional<size_t> FindState(const std::string& stateName) const;
    bool HasTrigger(const std::string& trigger) const;

private:
    void Check() const;
    /// Empty when there is none.
    std::string FindMistake(const AnimatorTransition& transition) const;

    std::vector<std::string> triggers;
    std::map<std::string, float> floats;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace Engine
