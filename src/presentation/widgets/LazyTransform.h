#pragma once

#include "engine/base/Quaternion.h"
#include "engine/scene/Component.h"

/// Eases its transform towards position, rotation and scale targets, late in each frame: each channel closes
/// the same share of what is left in equal time, and a least step makes sure that it arrives. Each channel
/// follows either a world target or a local one, whichever was set last; a local target moves with the
/// parent, a world target stays put when the parent moves.
class LazyTransform : public Engine::Component {
public:
    /// Immediately sets the transform as well as the target.
    enum class UpdateMode { Lazy = 0, Immediately = 1 };

    static void Describe(Engine::Type<LazyTransform>& type);

    // The getters give the targets, not where the transform is now.
    Engine::Vector3 LocalPosition() const { return lPosition; }
    void SetLocalPosition(Engine::Vector3 value);
    Engine::Vector3 Position() const { return wPosition; }
    void SetPosition(Engine::Vector3 value);
    Engine::Quaternion LocalRotation() const { return lRotation; }
    void SetLocalRotation(Engine::Quaternion value);
    Engine::Quaternion Rotation() const { return wRotation; }
    void SetRotation(Engine::Quaternion value);
    Engine::Vector3 LocalScale() const { return lScale; }
    void SetLocalScale(Engine::Vector3 value);
    Engine::Vector3 Scale() const { return wScale; }
    void SetScale(Engine::Vector3 value);

    UpdateMode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(UpdateMode value) { updateMode = value; }

    /// Holds the position and rotation where they are now, and makes the present local scale the local
    /// target. A scale that follows a world target goes on towards it.
    void Stop();

private:
    void OnLateFrame() override;
    void FollowPosition();
    void FollowRotation();
    void FollowScale();
    /// A step that closes the share of `remaining` that this frame's time gives, and at least `least`.
    float StepFor(float remaining, float least) const;
    /// The local scale that gives this world scale along the object's own axes.
    Engine::Vector3 World2LocalScale(Engine::Vector3 worldScale) const;

    Engine::Vector3 lPosition{0};
    Engine::Quaternion lRotation;
    Engine::Vector3 lScale{1};
    Engine::Vector3 wPosition{0};
    Engine::Quaternion wRotation;
    Engine::Vector3 wScale{1};
    bool keepWPositionTarget = true;
    bool keepWRotationTarget = true;
    bool keepWScaleTarget = true;
    bool positionDirty = false;
    bool rotationDirty = false;
    bool scaleDirty = false;
    float delayTime = 0.5f;  ///< Seconds of game time: the time constant of the approach.
    UpdateMode updateMode = UpdateMode::Lazy;
};
