/*
 * Hangs a wheel body on the build by a joint and switches its simulation on and off. SetBodyObject
 * must run before NodeStart, which adds the joint to that object, and SetFlipVelocitySystem before
 * the first IsBuildFlipping. Node updates may then call SetWheelSimulated every frame.
 */
#include "nodes/surfaces/wheel_node.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_joint.h"
#include "engine/render/debug_draw.h"
#include "parts/flight/flip_velocity_transform_system.h"

namespace vorlis {

void WheelNode::SetBodyObject(Object& buildBody) {
    BuildBodyObj = buildBody;
}

void WheelNode::SetFlipVelocitySystem(FlipVelocityTransformSystem& system) {
    flipVelocityTransformSystem = system;
}

bool WheelNode::IsBuildFlipping() const {
    return flipVelocityTransformSystem->IsFlipping();
}

void WheelNode::SetWheelSimulated(bool simulated) {
    // Lifts only on the change from off to on, so repeated calls do not move the build again.
    if (simulated && !whellRb2->simulated) LiftClearOfGround();
    whellRb2->simulated = simulated;
}

void WheelNode::OnDeath() {
    constexpr float looseDrag = 0.5f;  // or it would roll, or sink, faster and faster for ever
    wheelJoint2D->SetEnabled(false);
    whellRb2->drag = looseDrag;
}

void WheelNode::SetWhellJoint2D() {
    auto& joint = BuildBodyObj->Add<WheelJoint>();
    // The anchor is in the space of the build that carries the joint, hence the part's local
    // position.
    joint.anchor = Vector2(GetTransform().LocalPosition()) + AxleOffset();
    joint.connectedBody = whellRb2;
    joint.frequency = frequency;
    joint.dampingRatio = dampingRatio;
    joint.angle = angle;
    wheelJoint2D = joint;
    if (debug) StartRoutine(MarkAnchor());
}

// Gear that is lowered under a build lying on its belly ends up inside the ground, where nothing would push it out.
void WheelNode::LiftClearOfGround() {
    constexpr double deepest = 2;
    const auto* tyre = whellRb2->GetObject().Get<Collider>();
    if (!tyre) return;
    // The ray starts 2 above the tyre's lowest point and reaches exactly down to it, so a miss
    // means that the tyre is clear.
    const Point2 above(tyre->WorldBounds().Center().x, tyre->WorldBounds().min.y + deepest);
    const auto ground = GetScene().System<PhysicsWorld>().Raycast(above, {0, -1}, deepest, {layers::map});
    // At distance 0 the ray began inside the ground, which gives no surface to measure from.
    if (!ground || ground->distance == 0) return;
    Transform& build = BuildBodyObj->GetTransform();
    // Ground met 1.5 below the start is 0.5 above the tyre's bottom, so the whole build rises by
    // 0.5.
    build.SetXY(build.XY() + Point2(0, deepest - ground->distance));
}

Routine WheelNode::MarkAnchor() {
    constexpr float markerRadius = 0.1f;
    while (wheelJoint2D) {
        const Point2 anchor = wheelJoint2D->GetTransform().WorldPose().ToWorld(wheelJoint2D->anchor);
        GetScene().System<DebugDraw>().Circle(anchor, markerRadius, Color::Green());
        co_await NextFrame();
    }
}

}  // namespace vorlis
