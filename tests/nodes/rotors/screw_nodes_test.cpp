/*
 * Spins propellers and rotors on a FlightRig and measures force, speed, sound, dust and the pose
 * of the blades. Power and pitch are fed in, SpinFor lets the screw gain speed while the body
 * stays put, and MeasureForce then gives the thrust. Expected forces are fractions of the part's
 * maxLiftForce, scaled by the air at the body's height.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "nodes/rotors/airplane_propeller_node.h"
#include "nodes/rotors/screw_physics_node.h"
#include "nodes/rotors/screw_pitch_handler.h"
#include "support/flight_rig.h"

namespace vorlis {
namespace {

// Air factor at height 0, about 1.005, which multiplies the maximum lift in the expected forces.
constexpr float seaLevelGrip = 1.225f - 0.22f;

/// The screw turns while the body is held still.
void SpinFor(FlightRig& rig, double seconds) {
    // Stays off after the call, so later frames in the same test do not carry the body away
    // either.
    rig.Body().simulated = false;
    rig.driver.RunSeconds(seconds);
}

// The reach is negative for a blade that points left. The result is a world height, so it shows
// droop only with the rotor near height 0.
float TipHeight(const Transform& blade, double reach) {
    return static_cast<float>(blade.WorldPose().ToWorld(Point2(reach, 0)).y);
}

TEST(AirplanePropellerNode, PullsByPowerPitchAirAndFacing) {
    struct Case {
        float power, pitch, facing, height, thrust;
    };
    // Thrust grows with the square of the speed: half power gives 0.25, and power of 1.2 stops at
    // a speed of 1.02. Pitch 5 counts as 1, reverse pitch pulls with 0.6, and negative power gives
    // nothing. Far below sea level the air factor is held at 2, so dividing by seaLevelGrip
    // cancels the factor applied in the check.
    for (const Case& test : {Case{1, 1, 1, 0, 1}, Case{0.5, 5, 1, 0, 0.25}, Case{1.2f, 1, 1, 0, 1.02f * 1.02f},
                             Case{1, -1, 1, 0, -0.6f}, Case{1, 1, -1, 0, -1}, Case{-1, 1, 1, 0, 0},
                             Case{1, 1, 1, 40'000, 0}, Case{1, 1, 1, -50'000, 2 / seaLevelGrip}}) {
        FlightRig rig;
        auto& propeller = rig.Add<AirplanePropellerNode>("Propeller");
        rig.Feed(propeller, "Engine kW", test.power * propeller.maxEnginePower);
        rig.Feed(propeller, "Pitch", test.pitch);
        rig.BodyTransform().SetLocalScale({test.facing, 1, 1});
        rig.BodyTransform().SetXY({0, test.height});
        rig.Start();
        SpinFor(rig, 3);
        EXPECT_NEAR(rig.MeasureForce().x, test.thrust * propeller.maxLiftForce * seaLevelGrip, 1) << test.thrust;
        EXPECT_FLOAT_EQ(propeller.audioSource->pitch, test.pitch < 0 ? 0.8f : 1.2f);
    }
}

TEST(ScrewNode, IsHeardSpinsDownSlowerThanUpAndStopsWhenItDies) {
    for (const auto& [part, coasting] : {std::pair("Propeller", 10.0f), std::pair("MainRotor", 2.0f)}) {
        FlightRig rig;
        auto& screw = rig.Add<ScrewNode>(part);
        float& power = rig.Feed(screw, "Engine kW");
        rig.Start();
        EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());

        power = screw.maxEnginePower;
        SpinFor(rig, screw.timeToMaxRPM / 2);
        EXPECT_NEAR(Output(screw, "RPM") / screw.maxRPM, 0.5, 0.01);
        power = 0;
        SpinFor(rig, screw.timeToMaxRPM / 2);
        // Half the spin-up time costs 0.5 / 10 of full speed for the propeller, leaving 0.45, and
        // 0.5 / 2 for the main rotor, leaving 0.25.
        EXPECT_NEAR(Output(screw, "RPM") / screw.maxRPM, 0.5 - 0.5 / coasting, 0.01);
        EXPECT_FALSE(rig.driver.Listen(0.2).IsSilent());

        NodeRig::SetHealth(screw, 0);
        rig.driver.RunFrames();
        EXPECT_EQ(Output(screw, "RPM"), 0);
        EXPECT_FALSE(screw.audioSource->IsPlaying());
    }
}

TEST(ScrewPhysicsNode, TiltsItsLiftByRollAndTakesPowerOfEitherSign) {
    FlightRig rig;
    auto& rotor = rig.Add<ScrewPhysicsNode>("MainRotor");
    rig.Feed(rotor, "Engine kW", -rotor.maxEnginePower);
    rig.Feed(rotor, "Pitch", 0.5);
    float& roll = rig.Feed(rotor, "Roll");
    rig.Start();
    SpinFor(rig, 0.02);
    EXPECT_EQ(Output(rotor, "Turnovers"), 0) << "the outputs are a step behind";
    SpinFor(rig, rotor.timeToMaxRPM + 1);
    EXPECT_EQ(Output(rotor, "Turnovers"), rotor.maxRPM);

    // Each pair holds a roll and the tilt it causes. Roll 0.5 is neutral, 0 leans the lift 15
    // degrees one way, and 3 is held to 1 and leans it 15 the other way.
    for (const Vector2 rollAndTilt : {Vector2(0.5, 0), Vector2(0, 15), Vector2(3, -15)}) {
        roll = rollAndTilt.x;
        // The lift is compared in world directions, so a turn left over from the previous round
        // would add to the angle.
        rig.BodyTransform().SetAngle(0);
        const Vector2 lift = rig.MeasureForce();
        EXPECT_NEAR(glm::length(lift), rotor.maxLiftForce / 2 * seaLevelGrip, 1);
        EXPECT_NEAR(AngleOf(lift), 90 + rollAndTilt.y, 0.01);
    }
}

TEST(HeliScrewSmokeParticleHandler, RaisesDustOnTheGroundOrTheWaterBelow) {
    FlightRig rig;
    auto& rotor = rig.Add<ScrewPhysicsNode>("LightRotor");
    rig.Feed(rotor, "Engine kW", rotor.maxEnginePower);
    rig.Feed(rotor, "Pitch", 1);
    rig.BodyTransform().SetXY({30, 5});
    rig.Start();
    SpinFor(rig, rotor.timeToMaxRPM + 1);
    const auto& dust = rig.driver.Get<ParticleSystem>();
    // With no ground yet the water at height 0 counts: at 5 of the 15 units of reach, the rate is
    // 50 * (1 - 5 / 15), about 33.3.
    EXPECT_NEAR(dust.emissionRate, 50 * (1 - 5.0 / 15), 1e-3);
    EXPECT_EQ(dust.GetTransform().XY(), Point2(30, 0));

    rig.AddGround();
    // Height 3 above the ground gives 50 * (1 - 3 / 15) = 40, and 16 is out of reach.
    for (const Point2 heightAndRate : {Point2(3, 40), Point2(16, 0)}) {
        rig.BodyTransform().SetXY({30, FlightRig::groundLevel + heightAndRate.x});
        rig.driver.RunFrames();
        EXPECT_NEAR(dust.emissionRate, heightAndRate.y, 0.01);
        EXPECT_EQ(dust.GetTransform().XY(), Point2(30, FlightRig::groundLevel));
    }
    NodeRig::SetHealth(rotor, 0);
    rig.driver.RunFrames();
    EXPECT_FALSE(dust.IsPlaying());
}

TEST(ScrewPitchHandler, BladesDroopAtRestAndTheDiscLeansTheWayTheLiftDoes) {
    for (const float facing : {1.0f, -1.0f}) {
        FlightRig rig;
        auto& rotor = rig.Add<ScrewPhysicsNode>("LightRotor");
        float& power = rig.Feed(rotor, "Engine kW");
        rig.Feed(rotor, "Roll", 1);
        rig.BodyTransform().SetLocalScale({facing, 1, 1});
        rig.Start();
        const auto& picture = rotor.GetObject().Require<ScrewPitchHandlerAnim>();
        SpinFor(rig, 0.1);
        EXPECT_LT(TipHeight(*picture.screwLeft, -3), -0.1);
        EXPECT_LT(TipHeight(*picture.screwRight, 3), -0.1);

        power = rotor.maxEnginePower;
        SpinFor(rig, rotor.timeToMaxRPM);
        // Mirroring the body swaps the sides of the two blades. Multiplying by the facing
        // therefore asks for the same lean in the world both times: low towards positive x.
        EXPECT_LT(TipHeight(*picture.screwRight, 3) * facing, -0.2);
        EXPECT_GT(TipHeight(*picture.screwLeft, -3) * facing, 0.2);
    }

    FlightRig rig;
    auto& rotor = rig.Add<ScrewPhysicsNode>("MainRotor");
    rig.Feed(rotor, "Engine kW", rotor.maxEnginePower);
    rig.Feed(rotor, "Roll", 1);
    rig.Start();
    SpinFor(rig, rotor.timeToMaxRPM);
    // The blades turn between frames, so the tips are caught at many positions. Each must lie on a
    // plane leaning 5 degrees: a tip at x = 4 sits about 0.35 low.
    for (int frame = 0; frame < 20; ++frame) {
        rig.driver.RunFrames();
        for (const Transform* blade : rotor.GetObject().Require<ScrewPitchHandler3D>().propellerBlades) {
            const Point2 tip = blade->WorldPose().ToWorld(Point2(4, 0));
            ASSERT_NEAR(tip.y, -tip.x * std::tan(glm::radians(5.0)), 0.02);
        }
    }
}

}  // namespace
}  // namespace vorlis
