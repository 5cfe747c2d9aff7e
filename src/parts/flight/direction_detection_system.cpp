/*
 * Derives the flight angle and the airflow from the body's velocity. `OnFrame` stores the angle
 * that `AngleOfAttack` measures surfaces against, whereas `GetDirection` reads the velocity
 * afresh, so between frames the two can differ slightly.
 */
#include "parts/flight/direction_detection_system.h"

#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "parts/flight/angle_manager.h"

namespace vorlis {

Vector2 DirectionDetectionSystem::GetDirection() const {
    return rb ? Normalized(-rb->velocity) : Vector2(0);
}

float DirectionDetectionSystem::AngleOfAttack(const Transform& surface) const {
    return AngleManager::NormalizeAngle(AngleManager::CalculateNewDegree(surface.Angle(), angle), 1);
}

void DirectionDetectionSystem::OnFrame() {
    const Vector2 airflow = GetDirection();
    // Zero also means that there is no body, so past this point `rb` can be used.
    if (airflow == Vector2(0)) return;
    angle = WrapDegrees(AngleOf(rb->velocity));

    const Point2 position = rb->GetTransform().XY();
    GetScene().System<DebugDraw>().Line(position, position + Point2(airflow * lineDistance), lineColor);
}

}  // namespace vorlis
