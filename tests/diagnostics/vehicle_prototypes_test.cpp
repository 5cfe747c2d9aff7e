/*
 * Puts the vehicle benches into known states and compares the outcome with figures worked out by
 * formula. Several tests set fields of a component directly before running frames, so that the
 * expected number does not depend on what the scene holds. Numbers that a component only logs are
 * read back through LastLogged, by the words in front of them.
 */
#include <gtest/gtest.h>

#include "bench_rig.h"
#include "diagnostics/flight_prototypes.h"
#include "diagnostics/node_prototypes.h"
#include "diagnostics/weapon_ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/slider.h"
#include "parts/damage/fire_system.h"
#include "parts/damage/health_system.h"
#include "parts/flight/air_density_system.h"

namespace vorlis {
namespace {

constexpr const char* scene = "DiagnosticsVehicle";

TEST(AirplaneAutopilotJoystick, DeflectsTheAileronTowardsTheStick) {
    struct Case {
        Vector2 stick;
        bool flipped;
        float aileron;
    };
    BenchRig rig(scene, "Flight");
    // The two tilted cases mirror each other: 18 degrees up to the right gives 0.7, and 18 degrees
    // down to the left, with the airplane flipped, gives 0.3, both 0.2 away from 0.5.
    for (const Case& test : std::vector<Case>{{{0.5f, 0.5f}, false, 0.5f},
                                              {{0, 1}, false, 1},
                                              {{0, -1}, false, 0},
                                              {Rotated({1, 0}, 18), false, 0.7f},
                                              {{0, 1}, true, 1},
                                              {Rotated({-1, 0}, 18), true, 0.3f}}) {
        rig.Click("Bench_Restart");
        rig.RunFrames();
        // A body that is not simulated neither falls nor turns, so the aileron depends on the
        // stick alone.
        rig.Find("Airplane").Require<Rigidbody2D>().simulated = false;
        if (test.flipped) rig.Click("flipped");
        constexpr float stickRadius = 68;
        rig.ClickAt(rig.PointOn("Stick") + test.stick * stickRadius);
        EXPECT_NEAR(rig.Get<AirplaneAutopilotJoystick>().eleronSlider->Value(), test.aileron, 0.01f)
            << test.stick.x << ", " << test.stick.y << (test.flipped ? " flipped" : "");
    }
}

TEST(EngineForceSystem, PushesAlongTheEngineAndReversesWhenMirrored) {
    BenchRig rig(scene, "Flight");
    auto& engine = rig.Get<EngineForceSystem>();
    engine.engineForce = EngineForceSystem().engineForce;
    engine.sliderEngine->SetValue(0.5f);
    Rigidbody2D& body = *engine.rb2Airplane;
    body.drag = 0;
    // From rest and without drag, one step gives a velocity of force / mass * step length, and
    // this solves it for the force. Resetting the velocity keeps one reading out of the next.
    const auto force = [&] {
        body.velocity = {};
        rig.RunFrames();
        return body.velocity.x * body.mass / Clock::stepLength;
    };
    EXPECT_NEAR(force(), 1'500'000, 100);
    EXPECT_NEAR(rig.LastLogged("speed: "), 90, 0.1);
    engine.engineTransform->SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(force(), -1'500'000, 100);
    engine.airplaneTransform->SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(force(), 1'500'000, 100);
}

TEST(AirplanePropellerSystem, FollowsTheEngineAndGripsOnlyThickAir) {
    BenchRig rig(scene, "Propeller");
    auto& propeller = rig.Get<AirplanePropellerSystem>();
    propeller.screwPitchSlider->SetValue(1);
    rig.RunSeconds(3);
    const float grip = propeller.airDensitySystem->GetAirDensity() - 0.22f;
    // The load of the air holds the speed just under 2400: the factors 0.06, 0.02 and 1.5 make
    // 0.0018, so a grip of 1 would take off 4.32.
    EXPECT_NEAR(propeller.currentRPM, 2400 * (1 - 0.06f * grip * 0.02f * 1.5f), 0.1f);
    EXPECT_NEAR(rig.LastLogged("Y: "), 14000 * grip * propeller.currentRPM / 2400, 1);

    rig.Slide("height", 40000);
    propeller.currentEnginePower = 90;
    rig.RunSeconds(1);
    // The speed falls by 120 in the first second. Ten more at that rate would end at 1080, so the
    // 1200 found afterwards is a floor.
    EXPECT_NEAR(propeller.currentRPM, 2400 - 120, 1);
    rig.RunSeconds(10);
    EXPECT_EQ(propeller.currentRPM, 1200);
    EXPECT_EQ(rig.LastLogged("Y: "), 0);

    propeller.maxEnginePower = propeller.maxRPM = propeller.timeToMaxRPM = propeller.MaxLiftCoefficient = 0;
    rig.RunFrames();
    EXPECT_EQ(rig.TakeErrors(), std::vector<std::string>{"!max <= min"});
    EXPECT_EQ(rig.LastLogged("Y: "), 0);
}

TEST(TestWeaponRay, PassesWhatEachPartLetsThroughToTheNext) {
    BenchRig rig(scene, "WeaponRay");
    auto& nose = rig.Find("Stand/Nose").Require<HealthSystem>();
    auto& tank = rig.Find("Stand/FuelTankLarge").Require<HealthSystem>();
    Object& wall = rig.Find("Stage").AddChild("Wall");
    wall.Add<BoxCollider>(Vector2(0.2f, 4), Vector2(-3.5f, 0));

    rig.Click("Shot");
    // Health is read after the hit, so the resistance counts only by the share of health that is
    // left. With a resistance of 10 and a detailHealth of 100, the nose would keep 0.75 and let 25
    // - 7.5 = 17.5 through.
    const float passed = 25 - nose.damageResistance * nose.GetCurrentHealth01();
    EXPECT_FLOAT_EQ(nose.GetCurrentHealth01(), 1 - 25 / nose.detailHealth);
    EXPECT_FLOAT_EQ(tank.GetCurrentHealth01(), 1 - passed / tank.detailHealth);
    EXPECT_EQ(rig.TimesLogged("Shot! obj: Nose curennt damage: "), 1);
    EXPECT_FALSE(rig.LogContains("Wall"));

    const std::ptrdiff_t hits = rig.TimesLogged("Shot!");
    const float tankHealth = tank.GetCurrentHealth01();
    // The nose now stops the damage, yet the second shot has to log as many lines as the first, so
    // a part that receives nothing is still reported.
    nose.damageResistance = 1000;
    rig.Click("Shot");
    EXPECT_EQ(tank.GetCurrentHealth01(), tankHealth);
    EXPECT_EQ(rig.TimesLogged("Shot!"), 2 * hits);

    rig.Get<TestWeaponRay>().damage = -5;
    rig.Click("Shot");
    EXPECT_EQ(rig.TimesLogged("Shot!"), 2 * hits);
}

TEST(TestFireSystem, BurnsARealEngineWhileItIsActive) {
    BenchRig rig(scene, "Fire");
    rig.Click("active");
    rig.RunSeconds(3);
    EXPECT_LT(rig.Get<HealthSystem>().GetCurrentHealth01(), 1);
    rig.Click("active");
    rig.RunSeconds(2);
    EXPECT_FALSE(rig.Get<FireSystem>().IsBurning());
}

TEST(OldTestRoundIndicator, EasesOrJumpsToItsValue) {
    BenchRig rig(scene, "Gauge");
    auto& gauge = rig.Get<OldTestRoundIndicator>();
    gauge.arrow->SetLocalAngle(0);
    rig.RunSeconds(1);
    // The arrow eases towards -67.5 degrees, which reads as 292.5, and covers 1 - 1/e or about 63
    // percent of the way in one second. That leaves it near 317.3.
    EXPECT_NEAR(gauge.arrow->LocalAngle(), 360 - 67.5 * (1 - std::exp(-1)), 1);
    rig.Click("smoothMovement");
    rig.Click("right");
    EXPECT_NEAR(gauge.arrow->LocalAngle(), 67.5, 0.01);
}

TEST(TestConnectNodeConnetctor, SharesOneCellBetweenTheNodes) {
    BenchRig rig(scene, "SharedCell");
    EXPECT_TRUE(rig.LogContains("Node two: 123"));
    rig.Get<TestConnectNode2>().SetNewValue(4);
    rig.RunFrames();
    EXPECT_EQ(rig.LogLines().back(), "4");
}

}  // namespace
}  // namespace vorlis
