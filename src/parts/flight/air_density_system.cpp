/*
 * Derives the air's density from the height of a build, in a straight line, once in Init and then
 * every frame.
 */
#include "parts/flight/air_density_system.h"

#include "engine/math/scalar.h"

namespace vorlis {
namespace {

constexpr double seaLevelDensity = 1.225;
constexpr double greatestDensity = 10;
constexpr double coolingPerMetre = 0.0065;  // kelvin
constexpr double freezingPoint = 273.15;    // kelvin

}  // namespace

void AirDensitySystem::Init(Transform& transform) {
    airplaneTransform = &transform;
    Measure();
}

void AirDensitySystem::Measure() {
    if (!airplaneTransform) return;
    // At 15 degrees and a height of 1000 this is 6.5 / 288.15, about 0.023, which gives a density
    // of about 1.197.
    const double thinning = coolingPerMetre * airplaneTransform->Position().y / (baseTemperature + freezingPoint);
    airDensity = static_cast<float>(Clamp(seaLevelDensity * (1 - thinning), 0.0, greatestDensity));
}

}  // namespace vorlis
