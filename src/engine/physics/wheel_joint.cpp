/*
 * Finds the chassis and the spring's anchor on it, and keeps the joint listed in its physics world
 * while it is enabled.
 */
#include "engine/physics/wheel_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace vorlis {

Rigidbody2D* WheelJoint::Chassis() const {
    return World().NearestBody(&GetObject());
}

// Call this only when `Chassis()` finds a body.
Point2 WheelJoint::AnchorOnChassis() const {
    const BodyPose pose = Chassis()->GetPose();
    return pose.TurnBack(GetTransform().WorldPose().ToWorld(anchor) - pose.position);
}

void WheelJoint::OnEnable() {
    World().joints[Id()] = this;
}

void WheelJoint::OnDisable() {
    World().joints.erase(Id());
}

}  // namespace vorlis
