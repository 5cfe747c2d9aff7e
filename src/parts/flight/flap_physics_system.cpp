/*
 * Measures the flap as soon as it is given its rigid body, then lifts the build in each physics
 * step in proportion to the flap's health.
 */
#include "parts/flight/flap_physics_system.h"

#include "core/game_static_settings.h"

namespace vorlis {

void FlapPhysicsSystem::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    LiftingSurface::SetRigidbody2D(rigidbody2D);
    Init();
}

float FlapPhysicsSystem::GetAirResistanceMultiplier() const {
    return GameStaticSettings::FlapAirResistanceMultiplier;
}

void FlapPhysicsSystem::Init() {
    const Vector2 size = MeasureSize();
    flapWidth = size.x;
    flapHeight = size.y;
    wingArea = flapWidth * flapHeight;
    startAngleZ = flapTrans->Angle();
}

void FlapPhysicsSystem::Push(float health) {
    // Uses the angle stored at the start, so lowering the flap changes its angle of attack but
    // does not tilt the force.
    const Vector2 up = Rotated({0, 1}, startAngleZ + airplaneTrans->Angle());
    Lift(*flapTrans, up * (GameStaticSettings::FlapLiftForceMultiplier * health));
}

}  // namespace vorlis
