/*
 * Flies instruments on a test body and compares their outputs with readings worked out by hand.
 * The meters are read while whole and again after being wrecked, the variometer is followed
 * through its samples, and the control wheel and autopilot are run through tables of inputs. The
 * last test joins the autopilot to an aileron and a propeller and flies a whole circuit, at a low
 * and a high frame rate.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "nodes/instruments/airplane_auto_pilot_node.h"
#include "nodes/instruments/decorative_control_wheel_node.h"
#include "nodes/instruments/meter_nodes.h"
#include "parts/damage/health_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "support/flight_rig.h"

namespace vorlis {
namespace {

TEST(MeterNodes, ReadTheBodyAndKeepTheirLastReadingWhenWrecked) {
    FlightRig rig;
    SpeedTrackerNodeData metric;
    metric.kmh = false;
    DegreeMeterNodeData negated;
    negated.flipValue = true;
    struct Meter {
        Node& node;
        float expected;
    };
    // The altimeter's own offset of 3 does not count: it reads 120, not 123. A speed of 10 m/s
    // reads 10 * 3.6 = 36 km/h, or 10 with kmh off. An angle of -30 reads 330, and flipValue
    // negates that to -330.
    const std::array meters{Meter{rig.Add("Altimeter", {0, 3}), 120}, Meter{rig.Add("SpeedMeter"), 36},
                            Meter{rig.Add("SpeedMeter", metric), 10}, Meter{rig.Add("AngleMeter"), 330},
                            Meter{rig.Add("AngleMeter", negated), -330}};
    rig.Start();
    rig.BodyTransform().SetXY({0, 120});
    rig.BodyTransform().SetAngle(-30);
    rig.Body().velocity = {-10, 0};
    rig.driver.RunFrames();

    for (const Meter& meter : meters) NodeRig::SetHealth(meter.node, 0);
    // A working meter would follow this new motion, so unchanged readings show that the wrecked
    // ones have stopped.
    rig.Body().velocity = {0, 50};
    rig.Body().angularVelocity = 90;
    rig.driver.RunFrames(2);
    for (const Meter& meter : meters) {
        // Port 0 is Health and port 1 the reading, whose header differs between the meters.
        EXPECT_NEAR(Output(meter.node, 1), meter.expected, 1e-3);
        EXPECT_EQ(Output(meter.node, "Health"), 0);
    }
}

TEST(SimpleVariometerNode, ReadsASteadyClimbSteadilyAtAnyFrameRate) {
    for (const double framesPerSecond : {30.0, 144.0}) {
        FlightRig rig({.framesPerSecond = framesPerSecond});
        const Node& variometer = rig.Add("Variometer");
        rig.Start();
        rig.Body().velocity = {0, 3};
        rig.driver.RunSeconds(0.15);
        // No sample is complete yet, so the output is still 0. The later checks come every 0.13 s,
        // which is no whole number of frames at either rate, so they fall at shifting points of
        // the sampling.
        EXPECT_EQ(Output(variometer, "Value"), 0);
        for (int sample = 0; sample < 20; ++sample) {
            rig.driver.RunSeconds(0.13);
            ASSERT_NEAR(Output(variometer, "Value"), 3, 1e-3);
        }
    }
}

TEST(SimpleVariometerNode, ReportsTheHealthThatASampleBeganWithAndStopsWhenWrecked) {
    FlightRig rig;
    const Node& variometer = rig.Add("Variometer");
    rig.Start();
    rig.driver.RunSeconds(0.1);
    NodeRig::SetHealth(variometer, 0.5f);
    // Health drops at 0.1 s, during the first sample. The output is 0 at that moment, 1 at 0.3 s
    // from the sample that began in full health, and 0.5 at 0.5 s.
    for (const float health : {0.0f, 1.0f, 0.5f}) {
        EXPECT_FLOAT_EQ(Output(variometer, "Health"), health);
        rig.driver.RunSeconds(0.2);
    }

    NodeRig::SetHealth(variometer, 0);
    rig.driver.RunSeconds(0.2);
    rig.Body().velocity = {0, 3};
    rig.driver.RunSeconds(1);
    EXPECT_EQ(Output(variometer, "Health"), 0);
    EXPECT_NEAR(Output(variometer, "Value"), 0, 1e-3);
}

TEST(DecorativeControlWheelNode, LeansWithItsValue) {
    struct Case {
        float value;
        bool flipped;
        float lean;
    };
    // The lean is 1 - 2 * value, with the value held between 0 and 1: 0.75 gives -0.5, and -1
    // counts as 0 and gives 1. Flipping reverses the sign.
    for (const Case& test : {Case{0.5, false, 0}, Case{-1, false, 1}, Case{0, true, -1}, Case{0.75, false, -0.5}}) {
        FlightRig rig;
        DecorativeControlWheelNodeData settings;
        settings.flipValue = test.flipped;
        auto& wheel = dynamic_cast<DecorativeControlWheelNode&>(rig.Add("ControlWheel", settings));
        rig.Feed(wheel, "Value", test.value);
        rig.Start();
        rig.driver.RunFrames();
        // remainder folds the angle into -180 to 180, so 350 compares as -10.
        EXPECT_NEAR(std::remainder(wheel.handleTrans->LocalAngle(), 360), test.lean * wheel.maxMoveAngle, 1e-3);
    }
}

TEST(AirplaneAutoPilotNode, RollsTowardsTheStickAndHoldsInTheDeadZone) {
    struct Case {
        Vector2 stick;
        float angle, facing, roll;
    };
    FlightRig rig;
    auto& autopilot = rig.Add<AirplaneAutoPilotNode>("Autopilot");
    float& x = rig.Feed(autopilot, "Joystick X");
    float& y = rig.Feed(autopilot, "Joystick Y");
    rig.Start();
    // Roll is 0.5 + (body angle - stick angle) / 90, held between 0 and 1: a level stick gives
    // 0.75 at 22.5 degrees and 0.25 at 337.5, which counts as -22.5. Stick 5, 1 is cut to 1, 1 and
    // so to 45 degrees, and facing -1 mirrors the stick. The order of the cases matters, since the
    // tiny stick and the NaN one keep the 0.75 before them.
    for (const Case& test :
         {Case{{0, 1}, 0, 1, 0}, Case{{1, 0}, 0, 1, 0.5}, Case{{1, 0}, 22.5, 1, 0.75}, Case{{0.05, 0.08}, 0, 1, 0.75},
          Case{{NAN, NAN}, 0, 1, 0.75}, Case{{1, 0}, 337.5, 1, 0.25}, Case{{5, 1}, 45, 1, 0.5},
          Case{{-1, 0}, 0, -1, 0.5}, Case{{0, 1}, 0, -1, 0}, Case{{-1, -1}, 0, -1, 1}}) {
        x = test.stick.x;
        y = test.stick.y;
        rig.BodyTransform().SetLocalScale({test.facing, 1, 1});
        rig.BodyTransform().SetAngle(test.angle);
        rig.driver.RunFrames();
        EXPECT_NEAR(Output(autopilot, "Roll"), test.roll, 1e-4) << test.stick.x << " " << test.stick.y;
        EXPECT_NEAR(autopilot.spriteRenderer->GetMaterial().GetFloat("_ValueLamp3"), test.roll, 1e-4);
    }
}

TEST(AirplaneAutoPilotNode, FliesAPlaneOfCataloguePartsOffTheGroundRoundAndDownAgain) {
    for (const double framesPerSecond : {30.0, 144.0}) {
        FlightRig rig({.framesPerSecond = framesPerSecond});
        rig.AddGround();
        rig.AddPart("Plate", {-0.6, 0.1}).GetTransform().SetLocalScale({6.5, 0.8, 1});
        rig.AddPart("WingMedium").GetTransform().SetLocalAngle(3);
        Node& propeller = rig.Add("Propeller", {3, 0});
        Node& autopilot = rig.Add("Autopilot");
        NodeRig::Link(autopilot, "Roll", rig.Add("Aileron", {-3.6, 0.4}), "Roll");
        rig.Add("GearFixed", {2.2, -1.2});
        float& brake = rig.Feed(rig.Add("GearFixed", {-0.3, -1.2}), "Brake");
        float& power = rig.Feed(propeller, "Engine kW", 0.85f * 180);
        rig.Feed(propeller, "Pitch", 1);
        float& x = rig.Feed(autopilot, "Joystick X");
        float& y = rig.Feed(autopilot, "Joystick Y");
        // The stick has length 1, well outside the dead zone; a climb of 15 to the right gives
        // about 0.97, 0.26.
        const auto steer = [&](float facing, float climb) {
            x = facing * std::cos(glm::radians(climb));
            y = std::sin(glm::radians(climb));
        };
        // Zero at the launch position, which is 1.5 above the ground.
        const auto height = [&] { return rig.Position().y - FlightRig::groundLevel - 1.5; };
        rig.Body().mass = 1200;
        rig.Body().centerOfMass = Vector2(0);
        rig.Launch(FlightRig::groundLevel + 1.5, {8, 2.6});

        steer(1, 15);
        ASSERT_TRUE(rig.driver.RunUntil([&] { return height() > 1; }, 20));
        EXPECT_LT(rig.Position().x, 300);
        ASSERT_TRUE(rig.driver.RunUntil([&] { return height() > 100; }, 30));

        // The plane faces left from here on, so every later steer passes -1.
        rig.System<FlipVelocityTransformSystem>().Flip();
        steer(-1, 0);
        rig.driver.RunSeconds(15);
        EXPECT_LT(rig.Body().velocity.x, -45);
        EXPECT_NEAR(rig.Pitch(), 0, 2);

        power = 0.5f * 180;
        steer(-1, -6);
        // Sinks at 6 degrees with power down from 153 to 90. Below a height of 8 the power goes
        // off and the nose comes up to 1 degree for the touchdown, which must leave each part at
        // full health.
        ASSERT_TRUE(rig.driver.RunUntil([&] { return height() < 8; }, 60));
        power = 0;
        steer(-1, 1);
        ASSERT_TRUE(rig.driver.RunUntil([&] { return height() < 0.01; }, 30));
        brake = 1;
        EXPECT_TRUE(rig.driver.RunUntil([&] { return rig.Body().Speed() < 0.1; }, 20));
        for (const Object* part : rig.Parts()) {
            EXPECT_EQ(part->Require<HealthSystem>().GetCurrentHealth01(), 1) << part->name;
        }
    }
}

}  // namespace
}  // namespace vorlis
