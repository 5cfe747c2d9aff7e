/*
 * Runs coolers, a battery and generators for set stretches of time and compares what they store,
 * burn and sound like with worked-out amounts. Parts act on the values behind their ports, so a
 * fed charge or fuel amount goes down as the part uses it.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

TEST(Coolers, NeedAirflowAndStoreTwoSecondsWorth) {
    NodeRig rig;
    Node& radiator = rig.Add("Radiator");
    Node& oilCooler = rig.Add("OilCooler");
    rig.Feed(oilCooler, "Oil", 0.5f);
    rig.Start();

    rig.driver.RunSeconds(1);
    EXPECT_EQ(Output(radiator, "Colling"), 0);
    rig.Body().velocity = {-12.5f, 0};
    rig.driver.RunSeconds(1);
    EXPECT_NEAR(Output(radiator, "Colling"), 1, 0.01);
    EXPECT_NEAR(Output(oilCooler, "Colling"), 0.75, 0.01);
    rig.driver.RunSeconds(5);
    // Six seconds in this airflow at about 1 per second would give 6, but the store is full at 4.
    EXPECT_EQ(Output(radiator, "Colling"), 4);
}

TEST(CoolingFan, CoolsAtRestOnChargeAndStaysSilentWhenStoppedDuringItsStartSound) {
    NodeRig rig;
    Node& fan = rig.Add("CoolingFan");
    const float& charge = rig.Feed(fan, "Electricity", 1);
    float& active = rig.Feed(fan, "Active", 1);
    rig.Start();

    rig.driver.RunSeconds(0.4);
    EXPECT_NEAR(Output(fan, "Colling"), 1, 0.01);
    EXPECT_NEAR(charge, 0.988, 0.001);
    EXPECT_NEAR(rig.driver.Find("fan_blades").GetTransform().LocalAngle(), 21, 1);

    // Only 0.4 seconds have passed, so the start sound is still running. A running sound that was
    // due to follow it must not begin after the stop.
    active = 0;
    rig.driver.RunSeconds(2);
    EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());
    active = 1;
    rig.driver.RunSeconds(2);
    EXPECT_FALSE(rig.driver.Listen(0.2).IsSilent());
    NodeRig::SetHealth(fan, 0);
    EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());
    EXPECT_EQ(Output(fan, "Colling"), 0);
}

TEST(Battery, ChargesAtItsGeneratorsRateAndIsEmptyOnceWrecked) {
    NodeRig rig;
    Node& battery = rig.Add("Battery");
    Node& generator = rig.Add("Generator");
    NodeRig::Link(generator, "Ah", battery, "Generator");
    float& kw = rig.Feed(generator, "Kw");
    rig.Feed(generator, "Active", 1);
    rig.Start();

    struct Case {
        float kw, before, after;
    };
    // At 30 kW the battery gains 0.1 a second. Twelve times the power gains only 0.3 a second, so
    // the rate has a ceiling. The other two runs stop at the full 60 and at 0.
    for (const Case& run : {Case{30, 10, 11}, Case{360, 10, 13}, Case{60, 59.5f, 60}, Case{-60, 1, 0}}) {
        kw = run.kw;
        Output(battery, "Electricity") = run.before;
        rig.driver.RunSeconds(10);
        EXPECT_NEAR(Output(battery, "Capacity"), run.after, 0.02) << run.kw;
    }

    kw = 60;
    // The last run left the battery empty, so it is charged first; otherwise the 0 below would
    // prove nothing.
    rig.driver.RunSeconds(1);
    NodeRig::SetHealth(battery, 0.005f);
    rig.driver.RunSeconds(1);
    EXPECT_EQ(Output(battery, "Electricity"), 0);
}

TEST(FuelGenerator, BurnsAndChargesInStepWithItsGasUntilItsTankIsDry) {
    NodeRig rig;
    Node& generator = rig.Add("FuelGenerator");
    const float& fuel = rig.Feed(generator, "Fuel Wire", 0.05f);
    rig.Feed(generator, "Active", 1);
    rig.Feed(generator, "Gas", 0.5f);
    rig.Start();

    rig.driver.RunSeconds(4);
    EXPECT_NEAR(fuel, 0.025, 0.001);
    EXPECT_FLOAT_EQ(Output(generator, "Ah Value"), 0.15f);
    EXPECT_FALSE(rig.driver.Listen(0.2).IsSilent());
    // Half the fuel went in 4 seconds, so the rest lasts about 4 more and the tank is dry before
    // these 5 are over.
    rig.driver.RunSeconds(5);
    EXPECT_EQ(Output(generator, "Ah"), 0);
    EXPECT_TRUE(rig.driver.Listen(0.2).IsSilent());
}

}  // namespace
}  // namespace vorlis
