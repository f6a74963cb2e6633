#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationChannel.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The bones of a human figure that code may ask an animator for.
enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

/// Which object of a figure plays one of its bones.
struct HumanBone {
    static void Describe(Type<HumanBone>& type);

    HumanBodyBones bone = HumanBodyBones::Hips;
    Ref<Transform> transform;
};

/// Moves its object and those under it as an AnimatorController says. Disabling it pauses it; deactivating
/// its object sends it back to the first state.
///
/// A parameter that the controller does not have is logged as a warning; without a controller, parameters
/// are ignored.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    /// For the application's frame.
    static void UpdateAll();

    Ref<AnimatorController> Controller() const { return controller; }
    /// None for a bone that it was not given, or whose object is gone.
    Ref<Transform> GetBoneTransform(HumanBodyBones bone) const;
    /// Starts afresh, parameters included.
    void SetController(Ref<AnimatorController> value);

    /// It stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers.contains(name); }
    std::vector<std::string> TriggerNames() const;

    void SetFloat(const std::string& name, float value);
    /// 0 for an unknown one.
    float GetFloat(const std::string& name) const;

    /// Empty when it has no states.
    std::string StateName() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasStates() const { return controller && !controller->States().empty(); }
    const AnimatorState& CurrentState() const { return controller->States()[stateIndex]; }

    void Update();
    bool CanTake(const AnimatorTransition& transition) const;
    void TakeTransition();
    void Enter(size_t state, float blendSeconds);
    /// Returns the events passed.
    std::vector<AnimationEvent> Advance(float seconds);
    void Pose();
    void Raise(const AnimationEvent& event);

    std::shared_ptr<AnimatorController> controller;
    bool usesUnscaledTime = false;
    std::vector<HumanBone> humanBones;

    std::set<std::string> triggers;
    std::map<std::string, float> floats;  ///< Those that have been set.
    std::optional<std::vector<AnimationChannel>> channels;

    size_t stateIndex = 0;
    float time = 0;  ///< Into the current pass of the state.
    size_t nextEvent = 0;
    bool hasReachedEnd = false;
    float blendLength = 0;
    float blendElapsed = 0;

    /// What the channels show now. Posing the same state at the same time and weight again would write
    /// nothing, so a resting animator, such as a propeller at speed 0, skips it.
    struct Posed {
        size_t state = 0;
        float time = 0;
        float weight = 0;
        friend bool operator==(const Posed&, const Posed&) = default;
    };
    std::optional<Posed> posed;
};

}  // namespace Engine
