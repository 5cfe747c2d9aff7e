/*
 * Drives two kinds of landing gear from their inputs, and hands a wrecked one to OnDeath instead.
 * On the retractable gear the joint's enabled state records whether the leg is down, and the wheel
 * is simulated to match.
 */
#include "nodes/surfaces/chassis_nodes.h"

#include "engine/physics/wheel_joint.h"
#include "engine/render/animator.h"

namespace vorlis {

void SimpleChassisNode::NodeUpdate() {
    if (PublishHealth() <= wreckHealth) return OnDeath();
    wheelJoint2D->useMotor = inputBrake.On();
    SetWheelSimulated(!IsBuildFlipping());
}

void SimpleAnimChassisNode::NodeUpdate() {
    if (PublishHealth() <= wreckHealth) return OnDeath();
    if (IsBuildFlipping()) return SetWheelSimulated(false);

    animator->SetBool(landingFlag, inputActive.On());
    // Raising releases the joint at once, while lowering leaves it off until OnAnimationComplete
    // enables it.
    if (!inputActive.On()) wheelJoint2D->SetEnabled(false);
    SetWheelSimulated(wheelJoint2D->IsEnabled());
    wheelJoint2D->useMotor = inputBrake.On();
}

void SimpleAnimChassisNode::OnAnimationComplete() {
    // Wrecked gear may have fallen off, and its joint would snatch the build towards it.
    if (!wheelJoint2D || Health() <= wreckHealth) return;
    wheelJoint2D->SetEnabled(true);
    SetWheelSimulated(!IsBuildFlipping());
}

Vector2 SimpleAnimChassisNode::AxleOffset() const {
    // With a scale of -1 on x, the offset changes sides along with the part.
    return offsetWhellCenter * Vector2(GetTransform().LocalScale());
}

}  // namespace vorlis
