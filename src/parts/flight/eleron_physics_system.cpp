/*
 * Turns the roll value into a force along the build's up axis, applied at the aileron so that its
 * distance from the centre of mass turns the build. Until `InitStart` has set the area and the
 * mass factor, both are 0 and so is the force.
 */
#include "parts/flight/eleron_physics_system.h"

#include "core/game_static_settings.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"

namespace vorlis {

void EleronPhysicsSystem::InitStart() {
    const Vector2 size = MeasureSize();
    eleronArea = size.x * size.y;
    forceMultyplyByMass = airplaneRb->mass / GameStaticSettings::EleronNormallMassAircraft;
}

void EleronPhysicsSystem::Push(float health) {
    // Health only switches the push off; it does not weaken it.
    if (health <= brokenHealth) return;
    // Maps 0 to 1 onto -1 to 1: 0.75 gives half the upward push.
    const float roll = 2 * Clamp01(rollValue) - 1;
    const Vector2 force = airplaneTrans->Up() * (roll * Airflow() * eleronArea * forceMultyplyByMass *
                                                 GameStaticSettings::EleronForceMultiplier);
    const Point2 position = eileronTrans->XY();
    airplaneRb->AddForceAtPosition(force, position);
    GetScene().System<DebugDraw>().Line(
        position, position - Point2(force / GameStaticSettings::EleronDebugLineConvertor), Color::Yellow());
}

}  // namespace vorlis
