/*
 * Gives the content system the joints' settings by name and tells PhysicsWorld when a joint is
 * enabled, disabled or changed, while the building of what holds the bodies together is left to
 * the world.
 */
#include "engine/physics/Joints.h"

#include "engine/content/Type.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Joint::Describe(Type<Joint>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("connectedBody", &Joint::connectedBody);
    type.Field("anchor", &Joint::anchor);
    type.Field("enableCollision", &Joint::enableCollision);
}

// The value is stored before Rebuild, since the world makes the joint again from what its fields
// hold at that moment. Called the other way round, the joint would be built with the old anchor.
void Joint::SetAnchor(Vector3 value) {
    anchor = value;
    Rebuild();
}

void Joint::OnEnable() {
    PhysicsWorld::AddJoint(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::RemoveJoint(*this);
}

void Joint::Rebuild() {
    PhysicsWorld::RebuildJoint(*this);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Base<Joint>();
    type.Field("axis", &HingeJoint::axis);
    type.Field("useLimits", &HingeJoint::useLimits);
    type.Field("minAngle", &HingeJoint::minAngle);
    type.Field("maxAngle", &HingeJoint::maxAngle);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
    type.Base<Joint>();
    type.Field("axis", &CharacterJoint::axis);
    type.Field("swingAxis", &CharacterJoint::swingAxis);
    type.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
    type.Field("highTwistLimit", &CharacterJoint::highTwistLimit);
    type.Field("swing1Limit", &CharacterJoint::swing1Limit);
    type.Field("swing2Limit", &CharacterJoint::swing2Limit);
}

}  // namespace Engine
