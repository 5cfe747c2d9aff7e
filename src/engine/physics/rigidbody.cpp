/*
 * Gathers what the game asks of a body between steps and decides whether it moves in the next one.
 * The linear part of an impulse changes the velocity at once; forces and turning effects wait in
 * two loads, measured from the object's origin, until the solver knows the centre of mass.
 * BeginStep reads the carrier's own decision, so it has to run from the top of a hierarchy down.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace vorlis {
namespace {

constexpr float lightest = 1e-3f;
constexpr float heaviest = 1e9f;

/// A place in the world cannot be told back as a place inside something that is scaled nearly flat.
bool IsSquashed(const Transform& transform) {
    constexpr float flattest = 0.05f;
    const Vector3 scale = glm::abs(transform.WorldPose().scale);
    return std::min(scale.x, scale.y) < flattest;
}

}  // namespace

Vector2 Rigidbody2D::VelocityAt(Point2 point) const {
    // At 90 degrees a second, an arm of (2, 0) adds about (0, 3.14).
    const Vector2 arm(point - WorldCenterOfMass());
    return velocity + Vector2(-arm.y, arm.x) * glm::radians(angularVelocity);
}

Point2 Rigidbody2D::WorldCenterOfMass() const {
    const BodyPose pose = GetPose();
    return pose.position + pose.Turn(LocalCenterOfMass());
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (IsFinite(force)) pendingForce.total += force;
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Point2 position) {
    if (IsFinite(force) && IsFinite(position)) pendingForce.AddAt(force, position - GetTransform().XY());
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    // The quotient is tested, not the impulse, because dividing by a tiny mass can overflow a
    // float.
    if (const Vector2 change = impulse / UsableMass(); IsFinite(change)) velocity += change;
}

void Rigidbody2D::AddImpulseAtPosition(Vector2 impulse, Point2 position) {
    if (!IsFinite(impulse) || !IsFinite(position)) return;
    AddImpulse(impulse);
    // The velocity has changed already, so the solver takes just the torque from this load.
    pendingImpulse.AddAt(impulse, position - GetTransform().XY());
}

void Rigidbody2D::AddTorqueImpulse(float impulse) {
    if (std::isfinite(impulse)) pendingImpulse.torque += impulse;
}

void Rigidbody2D::Load::AddAt(Point2 amount, Point2 arm) {
    total += amount;
    offCentre += amount;
    // A force of (0, 10) at arm (3, 0) stores 30; about a centre at (1, 0), TorqueAbout leaves 30
    // - 10 = 20.
    torque += Cross(arm, amount);
}

void Rigidbody2D::OnEnable() {
    TakeCarriersVelocity();
    World().Add(*this);
}

void Rigidbody2D::OnDisable() {
    World().Remove(*this);
}

Rigidbody2D* Rigidbody2D::Carrier() const {
    return World().NearestBody(GetObject().Parent());
}

void Rigidbody2D::BeginStep() {
    const Rigidbody2D* carrier = Carrier();
    const bool wasMoving = moving;
    moving = simulated && glm::length(GetTransform().XY()) < edgeOfSpace &&
             (!carrier || (carrier->moving && !IsSquashed(carrier->GetTransform())));
    if (moving && !wasMoving) TakeCarriersVelocity();
    // Otherwise forces would pile up while the body stands still and all act at once when it moves
    // again.
    if (!moving) pendingForce = pendingImpulse = {};
}

void Rigidbody2D::TakeCarriersVelocity() {
    if (const Rigidbody2D* carrier = Carrier()) {
        velocity = carrier->VelocityAt(GetTransform().XY());
        angularVelocity = carrier->angularVelocity;
    }
}

BodyPose Rigidbody2D::GetPose() const {
    return {GetTransform().XY(), GetTransform().Angle()};
}

void Rigidbody2D::MoveTo(const BodyPose& pose) {
    GetTransform().SetXY(pose.position);
    GetTransform().SetAngle(pose.angle);
}

float Rigidbody2D::UsableMass() const {
    return Clamp(mass, lightest, heaviest);
}

}  // namespace vorlis
