/*
 * Gives the rig's body the systems a flying build has and measures the forces they cause. `Launch`
 * connects them to the body and to each other, and ends with `Start`, so it is called once all
 * parts are added and linked.
 */
#include "support/flight_rig.h"

#include "content/effects/effects.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "parts/damage/build_full_destruction_bump_controller.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/angular_air_resistance_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flap_physics_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "parts/flight/linear_air_resistance_system.h"
#include "parts/flight/water_simulation_system.h"

namespace vorlis {

void FlightRig::AddGround() const {
    Object& ground = driver.GetScene().AddObject("Ground");
    ground.SetLayer(layers::map);
    // The box is 100 high and its centre lies 50 below `groundLevel`, which puts its top at 5 - 50
    // + 50 = 5.
    ground.Add<BoxCollider>(Vector2(712'000, 100), Vector2(0, groundLevel - 50));
}

void FlightRig::Launch(double height, Vector2 size, float maxSpeed) {
    Object& object = Body().GetObject();
    BodyTransform().SetXY({0, height});
    Body().gravityScale = 1;
    object.Add<BoxCollider>(Vector2(0.5f));

    auto& linear = object.Add<LinearAirResistanceSystem>();
    linear.Init(Body(), BodyTransform(), System<DirectionDetectionSystem>(), System<AirDensitySystem>(), size.y,
                size.x);
    linear.SetMaxSpeed(maxSpeed);
    // Finds only the flaps that are already on the body; one added later would not be included.
    linear.SetFlapPhysicsSystemes(object.GetAllInChildren<FlapPhysicsSystem>());
    auto& angular = object.Add<AngularAirResistanceSystem>();
    angular.Init(Body(), BodyTransform(), size.y);
    auto& destruction = object.Add<BuildFullDestructionBumpController>();
    destruction.Init(Body(), System<FlipVelocityTransformSystem>(), linear);
    destruction.InitDetails(Parts());
    object.Add<WaterSimulationSystem>().Init(BodyTransform(), Body(), linear, angular, 0.1f, WaterSprayEffect, size.x);
    Start();
}

Vector2 FlightRig::MeasureForce(Vector2 velocity) {
    // The first frame, in which the body is held still, lets the systems see the velocity.
    Body().velocity = velocity;
    Body().angularVelocity = 0;
    Body().simulated = false;
    driver.RunFrames();
    Body().simulated = true;
    driver.RunFrames();
    // Force is mass times the change of velocity over the step: with a mass of 1000 and a step of
    // 0.02, a change of 0.1 means 5000.
    return (Body().velocity - velocity) * (Body().mass / Clock::stepLength);
}

}  // namespace vorlis
