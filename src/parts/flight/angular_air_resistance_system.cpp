/*
 * Sets the body's angular drag every frame from the build's height times its speed, plus a
 * minimum, and does nothing until `Init` has supplied the body.
 */
#include "parts/flight/angular_air_resistance_system.h"

#include "core/game_static_settings.h"
#include "engine/physics/rigidbody.h"

namespace vorlis {

void AngularAirResistanceSystem::Init(Rigidbody2D& body, Transform& /*transform*/, float height) {
    aircraftRb2 = &body;
    airplaneS_Height = height;
}

void AngularAirResistanceSystem::OnFrame() {
    constexpr float resistancePerDrag = 100;
    if (!aircraftRb2) return;
    // With height 2, speed 50 and the default minimum this gives 2 * 50 / 100 + 0.2 = 1.2.
    const float drag = airplaneS_Height * aircraftRb2->Speed() / resistancePerDrag + minimumAngilarDrug;
    aircraftRb2->angularDrag = drag * (inWater ? GameStaticSettings::ResistanceMultiplierInWater : 1);
}

}  // namespace vorlis
