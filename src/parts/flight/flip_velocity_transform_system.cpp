/*
 * Mirrors a build over a fixed time by taking its x velocity, spin and x scale from their starting
 * values to the opposite ones while the rotation turns to its mirror image. The routine advances
 * once a frame, and `isFlipping` ties it to the rest: it blocks a second flip and turns on the
 * force in the physics step.
 */
#include "parts/flight/flip_velocity_transform_system.h"

#include "core/game_static_settings.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"

namespace vorlis {

void FlipVelocityTransformSystem::Init(Rigidbody2D& body, Transform& transform) {
    airplaneRb2d = &body;
    airplaneTrans = &transform;
}

void FlipVelocityTransformSystem::Flip() {
    if (!isFlipping) StartRoutine(FlipRoutine());
}

void FlipVelocityTransformSystem::OnPhysicsStep() {
    // The wheels are off during a flip, so a build on the ground would sink into it a little with every step.
    if (isFlipping) airplaneRb2d->AddForce({0, airplaneRb2d->mass * airplaneRb2d->gravityScale * Rigidbody2D::gravity});
}

Routine FlipVelocityTransformSystem::FlipRoutine() {
    // Captured once because each frame is computed from the start; multiplying the current values
    // would compound the factors. Velocity gained during the flip is therefore overwritten on the
    // next frame.
    const Vector2 velocity = airplaneRb2d->velocity;
    const float angularVelocity = airplaneRb2d->angularVelocity;
    const Vector3 scale = airplaneTrans->LocalScale();
    const Quaternion rotation = airplaneTrans->Rotation();
    const Quaternion mirroredRotation = Quaternion::Euler(rotation.EulerAngles() * Vector3(1, 1, -1));
    const auto mirror = [&](float share) {
        // A share of 0.5 gives 0, which stops the sideways motion, and 1 gives -1, so a velocity
        // of (30, 5) ends as (-30, 5).
        const float side = 1 - 2 * share;
        airplaneRb2d->velocity = velocity * Vector2(side, 1);
        airplaneRb2d->angularVelocity = angularVelocity * side;
        airplaneTrans->SetRotation(Quaternion::Slerp(rotation, mirroredRotation, share));
        airplaneTrans->SetLocalScale(scale * Vector3(side, 1, 1));
    };

    isFlipping = true;
    float elapsed = 0;
    while (elapsed < GameStaticSettings::FlipTime) {
        mirror(SmoothStep(elapsed / GameStaticSettings::FlipTime));
        elapsed += GetClock().FrameTime();
        co_await NextFrame();
    }
    // The loop can end short of a full share, so this lands exactly on the mirror image.
    mirror(1);
    isFlipping = false;
}

}  // namespace vorlis
