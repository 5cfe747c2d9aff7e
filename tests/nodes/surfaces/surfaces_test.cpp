/*
 * Checks moving surfaces and wheels as parts of a build, in flight or on the ground. Most tests
 * add parts to a rig, feed the node inputs, start or launch the rig and then change the fed values
 * through the references they kept. Results are read from forces, angles, joints or the height at
 * which the body rests. A changed input shows only after frames have run, so a run or a force
 * measurement comes before the check.
 */
#include <gtest/gtest.h>

#include "engine/physics/wheel_joint.h"
#include "engine/ui/slider.h"
#include "nodes/surfaces/car_whell_node.h"
#include "nodes/surfaces/chassis_nodes.h"
#include "nodes/surfaces/eleron_node.h"
#include "nodes/surfaces/flap_node.h"
#include "support/flight_rig.h"
#include "support/node_window_rig.h"

namespace vorlis {
namespace {

// Folds the angle into -180 to 180, so that 315 reads as -45 and can be compared with a signed
// deflection.
float TurnOf(const Transform& surface) {
    return std::remainder(surface.LocalAngle(), 360.0f);
}

TEST(EleronNode, DeflectsAndPushesByItsRoll) {
    struct Case {
        float share, roll, angle, push;
    };
    // The deflection is (2 * roll - 1) * 45 * share, with roll held to at most 1, so a roll of 2
    // still gives 45. The share narrows the angle to 22.5 but leaves the push whole.
    for (const Case& test :
         {Case{1, 1, 45, 1}, Case{1, 0, -45, -1}, Case{1, 0.5, 0, 0}, Case{1, 2, 45, 1}, Case{0.5, 1, 22.5, 1}}) {
        FlightRig rig;
        EleronNodeData settings;
        settings.multiplierEleronAngle = test.share;
        auto& aileron = dynamic_cast<EleronNode&>(rig.Add("Aileron", {-4, 0}, &settings));
        rig.Feed(aileron, "Roll", test.roll);
        // The sign of the turn checked below needs the aileron at x = -4 to lie behind the centre
        // of mass, so the centre is pinned to the origin.
        rig.Body().centerOfMass = Vector2(0);
        rig.Start();

        const float fullPush = 1.225f * 50 * (1.4f * 0.28f) * (1000.0f / 1500) * 350;
        EXPECT_NEAR(rig.MeasureForce({50, 0}).y, fullPush * test.push, 1);
        EXPECT_NEAR(TurnOf(*aileron.eleron), test.angle, 1e-3);
        EXPECT_EQ(glm::sign(rig.Body().angularVelocity), -test.push) << "lifting the tail lowers the nose";
    }
}

TEST(EleronNode, ItsPanelRoundsHalfDegreesToTheEvenNumber) {
    NodeWindowRig rig;
    const Node& aileron = rig.Add("Aileron", 1);
    rig.Sync();
    Slider& slider = *rig.PanelOf(aileron).GetInChildren<Slider>();
    // 45 * 0.5 is 22.5 and gives 22, where rounding halves up would give 23; 45 * 0.7 is 31.5 and
    // gives 32, which rules out cutting the fraction off.
    for (const auto& [share, caption] : {std::pair(0.5f, "Angle: 22"), std::pair(0.7f, "Angle: 32")}) {
        slider.SetValue(share);
        rig.driver.RunFrames();
        EXPECT_TRUE(rig.driver.Shows(caption)) << caption;
    }
}

TEST(FlapNode, LowersForLiftThatFadesWithItsHealthAndStaysPutWhenDead) {
    FlightRig rig;
    auto& flap = rig.Add<FlapNode>("Flap");
    float& active = rig.Feed(flap, "Active", -1);
    rig.Start();
    EXPECT_EQ(rig.MeasureForce({40, 0}), Vector2(0));

    active = 0.5;
    const Vector2 lift = rig.MeasureForce({40, 0});
    EXPECT_NEAR(TurnOf(*flap.flap), 22.5, 1e-3);
    EXPECT_GT(lift.y, 1000);
    EXPECT_NEAR(lift.x, 0, 1) << "the lift follows the body, not the surface";
    NodeRig::SetHealth(flap, 0.5);
    EXPECT_NEAR(rig.MeasureForce({40, 0}).y, lift.y / 2, 1);

    NodeRig::SetHealth(flap, 0.005f);
    // Full input would turn a working flap further, but at this health the node reports 0 and the
    // surface keeps its 22.5.
    active = 1;
    rig.driver.RunFrames();
    EXPECT_NEAR(TurnOf(*flap.flap), 22.5, 1e-3);
    EXPECT_EQ(Output(flap, "Health"), 0);
}

TEST(CarWhellNode, SetsItsMotorFromClutchBrakeDirectionAndFacing) {
    struct Case {
        float clutch, brake, direction, facing;
        std::optional<float> motorSpeed;
    };
    FlightRig rig;
    Node& wheel = rig.Add("DrivenWheel");
    rig.Feed(wheel, "Kw", 3);
    float& clutch = rig.Feed(wheel, "Clutch");
    float& brake = rig.Feed(wheel, "Brake");
    float& direction = rig.Feed(wheel, "Direction");
    rig.Start();
    const auto& joint = rig.System<WheelJoint>();
    // The middle values mark the edges: a brake of 0.5 does not brake yet, while a clutch of 0.5
    // already drives and a direction of 0.5 counts as forward. Full brake wins over the clutch and
    // holds the motor at 0; an empty speed means that the motor is off.
    for (const Case& test : {Case{1, 0, 1, 1, 30}, Case{1, 0, 0, 1, -30}, Case{1, 0, 0, -1, 30}, Case{0, 1, 1, 1, 0},
                             Case{1, 1, 1, 1, 0}, Case{0.5, 0.5, 0.5, 1, 30}, Case{0, 0.5, 1, 1, {}}}) {
        clutch = test.clutch;
        brake = test.brake;
        direction = test.direction;
        rig.BodyTransform().SetLocalScale({test.facing, 1, 1});
        rig.driver.RunFrames();
        EXPECT_EQ(joint.useMotor ? std::optional(joint.motorSpeed) : std::nullopt, test.motorSpeed);
    }

    NodeRig::SetHealth(wheel, 0);
    rig.driver.RunFrames();
    EXPECT_FALSE(joint.IsEnabled());
    EXPECT_EQ(Output(wheel, "Health"), 0);
}

TEST(CarWhellNode, DrivesACarPastFifteenAndBrakesItUpright) {
    FlightRig rig;
    rig.AddGround();
    rig.AddPart("Plate").GetTransform().SetLocalScale({3.4, 0.6, 1});
    std::vector<float*> brakes;
    for (const float x : {-1.3f, 1.3f}) {
        Node& wheel = rig.Add("DrivenWheel", {x, -0.5});
        rig.Feed(wheel, "Kw", 220);
        rig.Feed(wheel, "Clutch", 1);
        rig.Feed(wheel, "Direction", 1);
        // Keeps the addresses of the fed inputs, so Feed's references have to stay valid while the
        // second wheel is added.
        brakes.push_back(&rig.Feed(wheel, "Brake"));
    }
    rig.Launch(FlightRig::groundLevel + 1, {3.5, 1.6});
    EXPECT_TRUE(rig.driver.RunUntil([&] { return rig.Body().velocity.x > 15; }, 4));
    for (float* brake : brakes) *brake = 1;
    rig.driver.RunSeconds(4);
    EXPECT_NEAR(rig.Body().Speed(), 0, 0.02);
    EXPECT_NEAR(rig.Pitch(), 0, 1);
    EXPECT_NEAR(rig.Position().y, FlightRig::groundLevel + 0.95, 0.08);
}

TEST(SimpleAnimChassisNode, LetsTheBuildDownAndStandsItUpAgainOnlyOnceTheLegIsOut) {
    FlightRig rig;
    rig.AddGround();
    rig.AddPart("Plate").GetTransform().SetLocalScale({6, 1, 1});
    std::vector<float*> switches;
    for (const float x : {-2.0f, 2.0f})
        switches.push_back(&rig.Feed(rig.Add("GearRetractable", {x, -1.2}), "Active", 1));
    const Rigidbody2D& wheel = *rig.driver.Get<SimpleAnimChassisNode>().whellRb2;
    rig.Launch(FlightRig::groundLevel + 1.5, {6, 2});
    rig.driver.RunSeconds(1);
    EXPECT_NEAR(rig.Position().y, FlightRig::groundLevel + 1.5, 0.03);

    for (float* active : switches) *active = 0;
    rig.driver.RunFrames();
    EXPECT_FALSE(wheel.simulated);
    rig.driver.RunSeconds(3);
    // The build now rests on the plate's own underside, half a unit below its middle, instead of
    // standing 1.5 high on its legs.
    EXPECT_NEAR(rig.Position().y, FlightRig::groundLevel + 0.5, 0.03);
    EXPECT_NEAR(wheel.GetTransform().XY().y, rig.Position().y - 0.2, 0.03) << "folded into its bay";

    for (float* active : switches) *active = 1;
    // The leg needs between 1.9 and 2.9 seconds to come out, and the wheel must not carry the
    // build before that.
    rig.driver.RunSeconds(1.9);
    EXPECT_FALSE(wheel.simulated);
    rig.driver.RunSeconds(1);
    EXPECT_NEAR(rig.Position().y, FlightRig::groundLevel + 1.5, 0.03);
}

TEST(SimpleChassisNode, LoadsFromTheRecordClassThatNothingWrites) {
    EXPECT_TRUE(CreateRecord("SimpleChassisNodeData"));
}

TEST(WheelNode, OnlyRetractableGearScalesItsAxleOffset) {
    for (const char* part : {"GearFixed", "GearRetractable"}) {
        FlightRig rig;
        auto& gear = rig.Add<WheelNode>(part, {3, 1});
        gear.offsetWhellCenter = {0.5, -1};
        gear.GetTransform().SetLocalScale({-2, 2, 1});
        rig.Start();
        // The fixed gear adds the offset as it is, (3, 1) + (0.5, -1) = (3.5, 0); the retractable
        // one multiplies it by its scale first, (3 - 1, 1 - 2) = (2, -1).
        EXPECT_EQ(rig.System<WheelJoint>().anchor, part == std::string("GearFixed") ? Vector2(3.5, 0) : Vector2(2, -1));
    }
}

}  // namespace
}  // namespace vorlis
