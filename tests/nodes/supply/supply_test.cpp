/*
 * Drives fuel and oil nodes through a rig and reads what they hold after a stretch of time. The
 * references that Feed returns show how much a node has drawn from an input, and they can be
 * written to while the rig runs.
 */
#include <gtest/gtest.h>

#include "nodes/supply/fuel_tank_node.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

TEST(FuelTank, LeaksWhenDamagedWarnsBelowItsThresholdAndSpillsWhenWrecked) {
    NodeRig rig;
    FuelTankNodeData settings;
    settings.leakageIndicatorThreshold = 0.8f;
    Node& tank = rig.Add("FuelTankSmall", settings);
    rig.Start();

    struct Case {
        float health, litresLeft, leakage;
    };
    // The rows share one tank, so losses add up. In 4 seconds, health 0.9 costs 0.2 litres and 0.5
    // costs 1, which is (1 - health) / 2 a second, while 0.96 costs nothing.
    for (const Case& state : {Case{0.96f, 150, 0}, Case{0.9f, 149.8f, 0}, Case{0.5f, 148.8f, 1}, Case{0.04f, 0, 1}}) {
        NodeRig::SetHealth(tank, state.health);
        rig.driver.RunSeconds(4);
        EXPECT_NEAR(Output(tank, "Fuel"), state.litresLeft, 0.01) << state.health;
        EXPECT_EQ(Output(tank, "Leakage"), state.leakage) << state.health;
    }
}

TEST(FuelMerger, DrainsOneTankAtATimeUntilItsLineIsFull) {
    NodeRig rig;
    Node& merger = rig.Add("FuelMerger");
    const float& first = rig.Feed(merger, 0, 3);
    const float& last = rig.Feed(merger, 7, 50);
    rig.Start();

    rig.driver.RunSeconds(1);
    EXPECT_NEAR(first, 1, 0.01);
    EXPECT_EQ(last, 50);
    rig.driver.RunSeconds(10);
    // The line holds 10: 3 from the first input and the other 7 from the last, so 50 - 7 = 43
    // remain.
    EXPECT_NEAR(last, 43, 0.1);
    EXPECT_NEAR(Output(merger, "Fuel Wire"), 10, 0.05);
}

TEST(FuelPump, RestsWithAFullBufferAndStopsWhenItsBatteryIsFlat) {
    NodeRig rig;
    Node& pump = rig.Add("FuelPump");
    const float& line = rig.Feed(pump, "Fuel Wire", 10);
    float& charge = rig.Feed(pump, "Electricity", 1);
    rig.Feed(pump, "Active", 1);
    rig.Start();

    rig.driver.RunSeconds(5);
    EXPECT_NEAR(Output(pump, "Fuel"), 0.6, 0.05);
    EXPECT_NEAR(line + Output(pump, "Fuel"), 10, 0.001);
    EXPECT_NEAR(charge, 0.985, 0.002);

    // Output gives a reference, so this empties buffer and battery together; a pump that still ran
    // would refill the buffer.
    charge = Output(pump, "Fuel") = 0;
    rig.driver.RunSeconds(1);
    EXPECT_EQ(Output(pump, "Fuel"), 0);
}

TEST(OilSupply, FallsWithALeakOrADamagedFilterButNeverBelowNothing) {
    NodeRig rig;
    Node& tank = rig.Add("OilTank");
    Node& filter = rig.Add("OilFilter");
    NodeRig::Link(tank, "Oil Wire", filter, "Oil Wire");
    rig.Start();

    NodeRig::SetHealth(tank, 0.5f);
    NodeRig::SetHealth(filter, 0.5f);
    rig.driver.RunSeconds(20);
    EXPECT_NEAR(Output(tank, "Pressure"), 0.75, 0.001);
    EXPECT_NEAR(Output(filter, "Oil"), 0.375, 0.001);
    // A loss of 0.25 in 20 seconds uses up the other 0.75 in 60, so the last 5 seconds would go
    // below zero without a floor.
    rig.driver.RunSeconds(65);
    EXPECT_EQ(Output(filter, "Oil"), 0);
}

}  // namespace
}  // namespace vorlis
