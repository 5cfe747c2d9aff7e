/*
 * Checks every frame whether its object is in the water and sets the body's gravity, the drag
 * systems and the spray to match. The three `Init` overloads build on one another, adding first
 * the drag systems and then the spray. `OnFrame` touches only what was set up, so a loose part can
 * do with the simplest one.
 */
#include "parts/flight/water_simulation_system.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "parts/flight/angular_air_resistance_system.h"
#include "parts/flight/linear_air_resistance_system.h"

namespace vorlis {

void WaterSimulationSystem::Init(Transform& transform, Rigidbody2D& body, float buoyancy) {
    buildTrans = &transform;
    buildRb2d = &body;
    minusGravityValue = buoyancy;
}

void WaterSimulationSystem::Init(Transform& transform, Rigidbody2D& body, LinearAirResistanceSystem& linear,
                                 AngularAirResistanceSystem& angular, float buoyancy) {
    Init(transform, body, buoyancy);
    linearAirResistanceSystem = &linear;
    angularAirResistanceSystem = &angular;
    userResistanceSystems = true;
}

void WaterSimulationSystem::Init(Transform& transform, Rigidbody2D& body, LinearAirResistanceSystem& linear,
                                 AngularAirResistanceSystem& angular, float buoyancy,
                                 const ObjectTemplate& waterSprayParticleSystemTemplate, float buildWight) {
    Init(transform, body, linear, angular, buoyancy);
    particleSystemWaterSpray =
        GetScene().AddObject("Water spray", waterSprayParticleSystemTemplate).Require<ParticleSystem>();
    // Reaches half the width to either side: a build 12 wide gets a radius of 6.
    particleSystemWaterSpray->radius = buildWight / 2;
    particleSystemWaterSpray->Stop();
}

void WaterSimulationSystem::OnFrame() {
    if (!buildRb2d) return;
    const bool inWater = GetTransform().Position().y <= 0;
    // A negative scale turns gravity round: a buoyancy of 0.4 gives -0.4, an upward pull of 0.4
    // times gravity. Out of the water 1 is written every frame, so a scale set elsewhere does not
    // last.
    buildRb2d->gravityScale = inWater ? -minusGravityValue : 1;
    if (particleSystemWaterSpray) Spray(inWater);
    if (userResistanceSystems) {
        linearAirResistanceSystem->SetInWaterStatus(inWater);
        angularAirResistanceSystem->SetInWaterStatus(inWater);
    }
}

void WaterSimulationSystem::OnDestroy() {
    // The spray was added to the scene as an object of its own, so it has to be removed along with
    // this one.
    if (particleSystemWaterSpray) particleSystemWaterSpray->GetObject().Destroy();
}

void WaterSimulationSystem::Spray(bool inWater) {
    constexpr float slowestDrop = 0.3f;  // of the fastest: a sheet of water rather than one band
    ParticleSystem& spray = *particleSystemWaterSpray;
    if (!inWater) return spray.Stop();
    // At or below `minVelocity` the speed and the rate both become 0. At 20, with the default
    // rate, drops leave at 3 to 10 and the emission rate is 200.
    const float speed = buildRb2d->Speed() > minVelocity ? buildRb2d->Speed() : 0;
    const float startSpeed = speed / 2;
    // Follows the build sideways but stays at the surface, however deep the build is.
    spray.GetTransform().SetPosition({buildTrans->Position().x, 0, zPos});
    spray.speed = {startSpeed * slowestDrop, startSpeed};
    spray.emissionRate = speed * static_cast<float>(baseRateOverTime);
    spray.Play();
}

}  // namespace vorlis
