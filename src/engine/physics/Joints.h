#pragma once

#include <memory>

#include "engine/physics/Rigidbody.h"

namespace Engine {

/// Holds the body on its own object to another body, or to a fixed point in the world when it has none. The
/// pair is fixed as it stands when the joint enters the world; the anchor is where they meet, in its own
/// object's space.
class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    ~Joint() override;

    Ref<Rigidbody> ConnectedBody() const { return connectedBody; }
    Vector3 Anchor() const { return anchor; }
    void SetAnchor(Vector3 value);
    /// Whether the two bodies still collide with each other.
    bool EnablesCollision() const { return enableCollision; }

    /// What the world keeps of it while both of its bodies are there; none otherwise.
    struct Simulated;
    Simulated* InWorld() const { return simulated.get(); }

protected:
    /// A joint is always one of the kinds below.
    Joint();

    void OnEnable() override;
    void OnDisable() override;

    /// Asks the world to make it again, after a change of its settings.
    void Rebuild();

private:
    friend struct Simulated;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    bool enableCollision = false;

    std::unique_ptr<Simulated> simulated;
};

/// Holds the two bodies together as one.
class FixedJoint : public Joint {};

/// Lets the bodies turn about one axis only, like a door on its hinge.
class HingeJoint : public Joint {
public:
    static void Describe(Type<HingeJoint>& type);

    /// In its own object's space.
    Vector3 Axis() const { return axis; }
    bool UsesLimits() const { return useLimits; }
    /// Degrees either way from where it stood when it entered the world.
    float MinAngle() const { return minAngle; }
    float MaxAngle() const { return maxAngle; }

private:
    Vector3 axis{1, 0, 0};
    bool useLimits = false;
    float minAngle = -90;
    float maxAngle = 90;
};

/// A limb's joint: a twist about its axis, and a swing within a cone about the two other axes.
class CharacterJoint : public Joint {
public:
    static void Describe(Type<CharacterJoint>& type);

    /// The twist axis, in its own object's space.
    Vector3 Axis() const { return axis; }
    /// Where the first of the two swings turns about; the second is across both.
    Vector3 SwingAxis() const { return swingAxis; }
    /// Degrees.
    float LowTwistLimit() const { return lowTwistLimit; }
    float HighTwistLimit() const { return highTwistLimit; }
    float Swing1Limit() const { return swing1Limit; }
    float Swing2Limit() const { return swing2Limit; }

private:
    Vector3 axis{1, 0, 0};
    Vector3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
};

}  // namespace Engine
