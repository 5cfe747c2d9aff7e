/*
 * Holds what parts that push a build with the air have in common. The setters store the
 * collaborators, and each physics step hands the part's health to the subclass's `Push`, which
 * takes its strength from `Airflow`. `Lift` adds the wing area and the angle of attack to that.
 */
#include "parts/flight/flight_surface.h"

#include "core/game_static_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "parts/damage/health_system.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/geometry/combined_collider.h"

namespace vorlis {

void FlightSurface::SetAirDensitySystem(AirDensitySystem& system) {
    airDensitySystem = system;
}

void FlightSurface::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    airplaneRb = rigidbody2D;
}

void FlightSurface::SetBodyObject(Object& buildBody) {
    airplaneTrans = buildBody.GetTransform();
}

float FlightSurface::Airflow() const {
    // Speed counts once, not squared: twice the speed gives twice the force.
    return airDensitySystem->GetAirDensity() * airplaneRb->Speed();
}

Vector2 FlightSurface::MeasureSize() const {
    CombinedCollider combinedCollider;
    combinedCollider.CalculateCombinedBounds(GetObject());
    return {combinedCollider.GetSizeWidth(), combinedCollider.GetSizeHeight()};
}

void FlightSurface::OnPhysicsStep() {
    // Skips a part that has no body yet or has broken off from it, so `Push` may use `airplaneRb`
    // without checking.
    if (airplaneRb && GetObject().IsWithin(airplaneRb->GetObject())) Push(healthSystem->GetCurrentHealth01());
}

void LiftingSurface::SetDirectionDetectionSystem(DirectionDetectionSystem& system) {
    directionDetectionSystem = system;
}

// `direction` need not be a unit vector: a flap at half health passes one half as long and gets
// half the lift.
void LiftingSurface::Lift(const Transform& surface, Vector2 direction) {
    const float coefficient = Cy.Evaluate(directionDetectionSystem->AngleOfAttack(surface));
    const Vector2 force =
        direction * (coefficient * wingArea * Airflow() * GameStaticSettings::WingLiftForceMultiplier);
    airplaneRb->AddForce(force);
    GetScene().System<DebugDraw>().Line(
        surface.XY(), surface.XY() + Point2(force / GameStaticSettings::WingDebugLineConvertor), Color::Blue());
}

}  // namespace vorlis
