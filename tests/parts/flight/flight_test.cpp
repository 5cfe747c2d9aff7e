/*
 * Checks the systems that act on a build's body: air density, heading, wing lift, drag, water and
 * the mirroring turn. The tests put the body at a height, speed or angle, run frames and compare
 * its values with figures worked out beforehand. Height 0 is the water line, and air thins above
 * it, so the height matters to the forces as much as the speed does. The last test covers how a
 * starting part serves its own components.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "nodes/surfaces/chassis_nodes.h"
#include "parts/damage/build_full_destruction_bump_controller.h"
#include "parts/damage/health_system.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/center_of_mass_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "parts/flight/linear_air_resistance_system.h"
#include "support/flight_rig.h"

namespace vorlis {
namespace {

constexpr float seaLevelDensity = 1.225f;

TEST(AirDensitySystem, ThinsWithHeightWithinItsLimits) {
    FlightRig rig;
    // x is the height and y the density expected there. The two far heights reach the limits, 0
    // above and 10 below.
    for (const Point2 expected : {Point2(0, 1.225), Point2(1000, 1.19737), Point2(50'000, 0), Point2(-1e6, 10)}) {
        rig.BodyTransform().SetXY({0, expected.x});
        rig.driver.RunFrames();
        EXPECT_NEAR(rig.System<AirDensitySystem>().GetAirDensity(), expected.y, 1e-5) << expected.x;
    }
}

TEST(DirectionDetectionSystem, KeepsItsLastAngleAtRest) {
    FlightRig rig;
    const auto& direction = rig.System<DirectionDetectionSystem>();
    rig.Body().velocity = {0, -3};
    rig.driver.RunFrames();
    // The direction points against the motion and has length 1, whatever the speed.
    EXPECT_EQ(direction.GetDirection(), Vector2(0, 1));
    rig.Body().velocity = {};
    rig.driver.RunFrames();
    // At rest the direction becomes zero, but the angle stays at the 270 of the fall.
    EXPECT_FLOAT_EQ(direction.GetAngle(), 270);
    EXPECT_EQ(direction.GetDirection(), Vector2(0));
}

TEST(WingPhysicsSystem, LiftsByItsAngleOfAttackEitherWayRound) {
    struct Case {
        float angle, facing, health, lift;
    };
    constexpr float tenDegrees = 0.89f * 3 * seaLevelDensity * 50 * 500;
    // Health switches the lift rather than scaling it: whole at 0.11, gone at 0.1. Angles of -5
    // and 70 give none either, and a mirrored build flying the other way gets as much as an
    // unmirrored one.
    for (const Case& test : {Case{10, 1, 1, tenDegrees}, Case{10, -1, 0.11f, tenDegrees}, Case{-5, 1, 1, 0},
                             Case{10, 1, 0.1f, 0}, Case{70, 1, 1, 0}}) {
        FlightRig rig;
        Object& wing = rig.AddPart("WingMedium", {2, 0});
        wing.GetTransform().SetLocalScale({1, 2.5, 1});
        rig.Start();
        rig.driver.RunFrames();
        wing.GetTransform().SetLocalAngle(test.angle);
        rig.BodyTransform().SetLocalScale({test.facing, 1, 1});
        // Reaches the wanted share only as long as the wing has 100 points: for 0.11 it takes 89
        // off.
        wing.Require<HealthSystem>().TakeDamage(100 - 100 * test.health);

        const Vector2 force = rig.MeasureForce({50 * test.facing, 0});
        // The lift stands at right angles to the wing, not to the flight path, so it leans with
        // the wing, and the other way when mirrored.
        const Vector2 expected = Rotated({0, test.lift}, test.angle * test.facing);
        EXPECT_NEAR(glm::distance(force, expected), 0, 5) << test.angle << " " << test.facing << " " << test.health;
        // The wing sits 2 units off the origin, yet its lift must not turn the body.
        EXPECT_EQ(rig.Body().angularVelocity, 0);
    }
}

TEST(AirResistance, FollowsTheSideShownAndThickensInWater) {
    struct Case {
        double height;
        float angle, drag, angularDrag;
    };
    // At 90 and 270 degrees the 10 by 2 build meets the air with its long side, which gives 15
    // times the drag of 0 and 180. Height 0 already counts as water and makes both drags ten times
    // as large, while 0.01 is still air.
    for (const Case& test : {Case{0.01, 0, 0.098f, 1.2f}, Case{0.01, 180, 0.098f, 1.2f}, Case{0.01, 270, 1.47f, 1.2f},
                             Case{0, 0, 0.98f, 12}, Case{0, 90, 14.7f, 12}}) {
        FlightRig rig;
        rig.Launch(test.height, {10, 2});
        rig.BodyTransform().SetAngle(test.angle);
        rig.Body().velocity = {50, 0};
        // Frozen, the body keeps the exact height and speed of its case; 0.01 above the water
        // leaves no room to fall.
        rig.Body().simulated = false;
        rig.driver.RunFrames(2);
        EXPECT_NEAR(rig.Body().drag, test.drag, 1e-4);
        EXPECT_NEAR(rig.Body().angularDrag, test.angularDrag, 1e-4);

        rig.System<LinearAirResistanceSystem>().DeathCrash();
        rig.driver.RunFrames();
        // After a crash the drag is a fixed 2.5, whichever side or medium the case had.
        EXPECT_EQ(rig.Body().drag, 2.5f);
    }
}

TEST(WaterSimulationSystem, SpraysAtSpeedAndFloatsTheBuildBackUp) {
    FlightRig rig;
    rig.Launch(0.1, {8, 2});
    rig.Body().velocity = {20, -5};
    const Ref<ParticleSystem> spray = rig.driver.Get<ParticleSystem>();
    rig.driver.RunSeconds(0.3);
    // Gravity is turned round under water, which later lifts the build above the surface again.
    EXPECT_EQ(rig.Body().gravityScale, -0.1f);
    EXPECT_GT(spray->ParticleCount(), 20u);
    EXPECT_FLOAT_EQ(spray->emissionRate, rig.Body().Speed() * 10);
    // The spray follows the build sideways but stays on the water line.
    EXPECT_EQ(spray->GetTransform().XY(), Point2(rig.Position().x, 0));
    EXPECT_TRUE(rig.driver.RunUntil([&] { return rig.Position().y > 0; }, 10));

    rig.Body().GetObject().Destroy();
    rig.driver.RunFrames();
    // The reference turns false once its object is gone, so the spray has to go with its build.
    EXPECT_FALSE(spray);
}

TEST(FlipVelocityTransformSystem, MirrorsTheBuildAndItsMotionInTwoSeconds) {
    FlightRig rig({.framesPerSecond = 60});
    rig.AddPart("Plate");
    rig.Launch(500, {8, 2});
    auto& centre = rig.Body().GetObject().Add<CenterOfMassSystem>();
    centre.Init(rig.Body(), rig.BodyTransform());
    centre.SetCenterOfMassOffset({0.5, 0.25});
    rig.BodyTransform().SetAngle(20);
    rig.Body().velocity = {60, 8};
    rig.Body().angularVelocity = 5;

    auto& flip = rig.System<FlipVelocityTransformSystem>();
    int frames = 0;
    for (flip.Flip(); flip.IsFlipping(); ++frames) {
        // Asking again during a flip must not restart it, or the loop would not end after 120
        // frames, which are 2 seconds at 60 a second.
        flip.Flip();
        rig.driver.RunFrames();
        // Gravity must not change the climb while the flip lasts.
        ASSERT_EQ(rig.Body().velocity.y, 8);
    }
    EXPECT_NEAR(frames, 120, 2);
    EXPECT_EQ(rig.Body().velocity.x, -60);
    EXPECT_EQ(rig.Body().angularVelocity, -5);
    EXPECT_NEAR(rig.Pitch(), -20, 1e-3);
    EXPECT_EQ(rig.BodyTransform().LocalScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(rig.Body().centerOfMass, Vector2(-0.5, 0.25));
    // Going from 60 to -60 sheds far more than the speed loss that wrecks a build, and it must not
    // count as a crash.
    EXPECT_FALSE(rig.System<BuildFullDestructionBumpController>().IsDestroyed());
}

TEST(FlipVelocityTransformSystem, ABuildOnItsWheelsEndsMirroredWholeAndStillStanding) {
    FlightRig rig;
    rig.AddGround();
    // The hull reaches 3 units one way and 2 the other, and the wheels stand at 2 and -1, so the
    // mirrored build does not match the old one.
    rig.AddPart("Plate").Require<PolygonCollider2D>().SetPoints(
        std::vector<Point2>{{-3, 0}, {0, 0.4}, {2, 0}, {2, 1}, {-3, 1}});
    const auto& nose = rig.Add<SimpleChassisNode>("GearFixed", {2, -1});
    const auto& tail = rig.Add<SimpleChassisNode>("GearFixed", {-1, -1});
    rig.Launch(FlightRig::groundLevel + 1.3, {5, 2});
    rig.driver.RunSeconds(2);
    const Point2 standing = rig.Position();

    rig.System<FlipVelocityTransformSystem>().Flip();
    rig.driver.RunSeconds(1.9);
    // The nose wheel does not carry the build during the flip, so the height has to hold without
    // it.
    EXPECT_FALSE(nose.whellRb2->simulated);
    EXPECT_NEAR(rig.Position().y, standing.y, 0.02);
    rig.driver.RunSeconds(2);
    EXPECT_NEAR(rig.Position().y, standing.y, 0.02);
    // Mirrored, the nose wheel goes from 2 to -2 and the tail wheel from -1 to 1.
    EXPECT_NEAR(nose.whellRb2->GetTransform().XY().x - rig.Position().x, -2, 0.02);
    EXPECT_NEAR(tail.whellRb2->GetTransform().XY().x - rig.Position().x, 1, 0.02);
    for (const Object* part : rig.Parts()) EXPECT_EQ(part->Require<HealthSystem>().GetCurrentHealth01(), 1);
}

TEST(DetailDependencyFactory, ServesThePartsOwnComponentsButNotTheirChildren) {
    FlightRig rig;
    Object& part = rig.AddPart("Plate");
    const auto& onChild = part.AddChild("Child").Add<HealthSystem>();
    rig.Start();
    EXPECT_EQ(part.Require<HealthSystem>().GetCurrentHealth01(), 1);
    // The child's component is not set up at the start and still reads 0, while the part's own
    // reads whole.
    EXPECT_EQ(onChild.GetCurrentHealth01(), 0);
}

}  // namespace
}  // namespace vorlis
