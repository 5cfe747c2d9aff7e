/*
 * Sets the build's linear drag every frame from its hull and the flaps still attached to it.
 * `AirDrag` adds up what `XCalculate` finds for each shape, and `OnFrame` applies the minimum and
 * the water multiplier and draws the wake. What `Init` supplies must be in place by the first
 * frame after the flap list arrives. After `DeathCrash` a fixed drag replaces the calculation.
 */
#include "parts/flight/linear_air_resistance_system.h"

#include <algorithm>

#include "core/game_static_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_draw.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flap_physics_system.h"

namespace vorlis {
namespace {

constexpr float wreckDrag = 2.5f;
constexpr float resistancePerDrag = 2500;
constexpr float flapThickness = 0.001f;
constexpr float headOnCoefficient = 0.1f;
constexpr float broadsideCoefficient = 0.3f;
constexpr float reliefPerMaxSpeed = 0.0005f * GameStaticSettings::EngineForceMultyply / 5;

// Does not clamp, so an `x` outside its range extrapolates, and `xMin` must differ from `xMax`.
float LinearInterpolation(float x, float xMin, float xMax, float yMin, float yMax) {
    return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

}  // namespace

void LinearAirResistanceSystem::Init(Rigidbody2D& body, Transform& transform, DirectionDetectionSystem& direction,
                                     AirDensitySystem& airDensity, float height, float width) {
    aircraftRb2 = &body;
    aircraftTransform = &transform;
    directionDetectionSystem = &direction;
    airDensitySystem = &airDensity;
    airplaneS_Height = height;
    airplaneS_Width = width;
}

void LinearAirResistanceSystem::SetFlapPhysicsSystemes(std::span<FlapPhysicsSystem* const> flaps) {
    // An empty span still fills the optional, which is what starts `OnFrame` for a build without
    // flaps.
    flapPhysicsSystemes.emplace(flaps.begin(), flaps.end());
}

void LinearAirResistanceSystem::DeathCrash() {
    // Makes `OnFrame` keep the wreck's drag; otherwise the next frame would calculate the usual
    // one again.
    deathCrash = true;
    // At once, so that the parts which drop off take this drag too and come to rest where the camera is.
    if (aircraftRb2) aircraftRb2->drag = wreckDrag;
}

void LinearAirResistanceSystem::OnFrame() {
    if (!flapPhysicsSystemes) return;
    if (deathCrash) {
        aircraftRb2->drag = wreckDrag;
        return;
    }
    const float airDrag = AirDrag();
    // The minimum comes before the water multiplier, so water slows even a build at rest more than
    // air does when that multiplier is above 1. The wake below shows the drag without either.
    aircraftRb2->drag =
        std::max(minAirResistance, airDrag) * (inWater ? GameStaticSettings::ResistanceMultiplierInWater : 1);

    const Point2 position = aircraftTransform->XY();
    const Vector2 wake =
        directionDetectionSystem->GetDirection() * airDrag * GameStaticSettings::AirResistanceConvertor;
    GetScene().System<DebugDraw>().Line(position, position + Point2(wake), Color::Red());
}

float LinearAirResistanceSystem::AirDrag() const {
    float resistance = XCalculate(*aircraftTransform, airplaneS_Height, airplaneS_Width, 1);
    for (const Ref<FlapPhysicsSystem>& flap : *flapPhysicsSystemes) {
        // One that has broken off no longer holds the build back.
        if (!flap || !flap->GetObject().IsWithin(aircraftTransform->GetObject())) continue;
        // With almost no thickness, a flap in line with the flight path adds next to nothing, and
        // one square to it shows its full width.
        resistance += XCalculate(flap->GetTransform(), flapThickness, flap->GetDimensions().x,
                                 flap->GetAirResistanceMultiplier());
    }
    return resistance / resistancePerDrag;
}

float LinearAirResistanceSystem::XCalculate(const Transform& objTransform, float objHeight, float objWidth,
                                            float multiplier) const {
    // The sign is dropped because nose up and nose down show the airflow the same size.
    const float angle = std::abs(directionDetectionSystem->AngleOfAttack(objTransform));
    const float coefficient = LinearInterpolation(angle, 0, 90, headOnCoefficient, broadsideCoefficient);
    // A hull 2 high and 10 wide shows 6 at 45 degrees, where the coefficient is 0.2.
    const float shownSize = LinearInterpolation(angle, 0, 90, objHeight, objWidth);
    // Doubling `maxSpeed` halves the drag, and it must not be zero.
    return coefficient * airDensitySystem->GetAirDensity() * aircraftRb2->Speed() * shownSize * multiplier /
           (maxSpeed * reliefPerMaxSpeed);
}

}  // namespace vorlis
