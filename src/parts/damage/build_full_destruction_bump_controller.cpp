/*
 * Watches the speed of a build's body from one physics step to the next and, on too sharp a drop,
 * kills all its registered parts in one go. Init supplies the body and InitDetails the parts;
 * until there is a body the steps do nothing. A wreck happens once, as death ends all further
 * checks.
 */
#include "parts/damage/build_full_destruction_bump_controller.h"

#include "engine/physics/rigidbody.h"
#include "parts/damage/health_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "parts/flight/linear_air_resistance_system.h"

namespace vorlis {
namespace {

constexpr float crashDamage = 999;
constexpr float wreckMass = 1000;
constexpr double rearmSeconds = 2;

}  // namespace

void BuildFullDestructionBumpController::Init(Rigidbody2D& body, FlipVelocityTransformSystem& flip,
                                              LinearAirResistanceSystem& linearAirResistance) {
    rb2Build = &body;
    flipVelocityTransformSystem = &flip;
    linearAirResistanceSystem = &linearAirResistance;
}

void BuildFullDestructionBumpController::InitDetails(std::span<Object* const> objDetail) {
    for (const Object* object : objDetail) {
        if (auto* healthSystem = object->Get<HealthSystem>()) healthSystems.emplace_back(healthSystem);
    }
}

void BuildFullDestructionBumpController::OnPhysicsStep() {
    if (death || !rb2Build) return;
    if (!rb2Build->simulated && canFullDestruction) StartRoutine(Rearm());
    if (!canFullDestruction) return;

    const float speed = rb2Build->Speed();
    // With the default limit of 10, going from 30 to 19 in one step wrecks the build, but 30 to 20
    // does not. A drop during a flip is simply taken over as the new speed.
    if (currentSpeed - speed > speedDifferenceForFullDestruction && !flipVelocityTransformSystem->IsFlipping()) {
        Wreck();
    } else {
        currentSpeed = speed;
    }
}

void BuildFullDestructionBumpController::Wreck() {
    linearAirResistanceSystem->DeathCrash();
    for (const Ref<HealthSystem>& healthSystem : healthSystems) {
        if (!healthSystem) continue;
        healthSystem->TakeDamage(crashDamage);
        if (auto* crushable = dynamic_cast<IChangeViewWhenCrash*>(healthSystem.Get()))
            crushable->DeathByCrash(hitPoint);
    }
    death = true;
    // Set after the damage, because each part that drops takes its own mass off the build.
    rb2Build->mass = wreckMass;
}

Routine BuildFullDestructionBumpController::Rearm() {
    // Cleared before the wait, which also keeps OnPhysicsStep from starting another of these at
    // each step while the body is frozen.
    canFullDestruction = false;
    while (!rb2Build->simulated) co_await NextFrame();
    co_await Seconds(rearmSeconds);
    canFullDestruction = true;
}

}  // namespace vorlis
