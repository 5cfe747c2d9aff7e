/*
 * Runs whole drive trains: tank, merger and pump supply the fuel, a battery the starters and the
 * pump, and a filter the oil. The fixture wires these shared supplies, a test adds its engines and
 * whatever they drive, and only then calls rig.Start(). After that the tests let simulated time
 * pass and read outputs, the body's velocity and the log. Writing to an Output reference changes
 * the state of a part in mid-run.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "parts/damage/fire_system.h"
#include "support/node_rig.h"

namespace vorlis {
namespace {

/// Catalogue parts wired as a player would wire them, at the frame rate that is the parameter.
class EngineChain : public testing::TestWithParam<int> {
protected:
    // The members below are initialised before this body runs, so the parts already exist when
    // they are linked.
    EngineChain() {
        NodeRig::Link(tank, "Fuel Wire", merger, 0);
        NodeRig::Link(merger, "Fuel Wire", pump, "Fuel Wire");
        NodeRig::Link(battery, "Electricity", pump, "Electricity");
        NodeRig::Link(oilTank, "Oil Wire", filter, "Oil Wire");
    }

    /// An engine with a starter of its own, on the shared fuel, oil and controls.
    Node& AddEngine(std::string_view part) {
        Node& starter = rig.Add("Starter");
        Node& engine = rig.Add(part);
        NodeRig::Link(battery, "Electricity", starter, "Electricity");
        NodeRig::Link(starter, "Kw", engine, "Starter");
        NodeRig::Link(pump, "Fuel", engine, "Fuel");
        NodeRig::Link(filter, "Oil", engine, "Oil");
        rig.Feed(engine, "Work Value", 1);
        // Feed returns a reference to the live input. Its address is kept so that SetGas and
        // HoldStarters can reach all engines added so far, however many a test has.
        gasLevers.push_back(&rig.Feed(engine, "Gas Value", 1));
        starterButtons.push_back(&rig.Feed(starter, "Active"));
        return engine;
    }

    void SetGas(float gas) {
        for (float* lever : gasLevers) *lever = gas;
    }

    void HoldStarters(double seconds) {
        for (float* button : starterButtons) *button = 1;
        // The buttons stay down for the whole of this run, so simulated time has moved on by that
        // many seconds when the call returns.
        driver.RunSeconds(seconds);
        for (float* button : starterButtons) *button = 0;
    }

    static bool Burns(const Node& engine) { return engine.GetObject().Require<FireSystem>().IsBurning(); }

    /// Metres a second that the body gains in a second from rest, which for its one tonne is kilonewtons.
    float Acceleration() {
        rig.Body().velocity = {};
        driver.RunSeconds(1);
        return rig.Body().velocity.x;
    }

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() works here.
    // The rig must stay the first member, because those below are built from it in order of
    // declaration.
    NodeRig rig{{.framesPerSecond = static_cast<double>(GetParam())}};
    Driver& driver = rig.driver;
    Node& tank = rig.Add("FuelTankSmall");
    Node& merger = rig.Add("FuelMerger");
    Node& battery = rig.Add("Battery");
    Node& pump = rig.Add("FuelPump");
    Node& oilTank = rig.Add("OilTank");
    Node& filter = rig.Add("OilFilter");
    float& pumpSwitch = rig.Feed(pump, "Active", 1);

private:
    std::vector<float*> gasLevers;
    std::vector<float*> starterButtons;
};

// Each test runs at 30 and at 144 frames a second against the same expected numbers, so results
// that depend on the frame rate fail in one of them.
INSTANTIATE_TEST_SUITE_P(FramesASecond, EngineChain, testing::Values(30, 144), testing::PrintToStringParamName());

TEST_P(EngineChain, APistonEngineStartsPullsChargesItsBatteryAndRunsDry) {
    Node& engine = AddEngine("PistonEngine");
    Node& propeller = rig.Add("Propeller");
    Node& generator = rig.Add("Generator");
    NodeRig::Link(engine, "Kw", propeller, "Engine kW");
    NodeRig::Link(engine, "Kw", generator, "Kw");
    // This closes a loop: the battery turns the starter, the engine drives the generator, and the
    // generator charges the battery.
    NodeRig::Link(generator, "Ah", battery, "Generator");
    rig.Feed(propeller, "Pitch", 1);
    rig.Feed(generator, "Active", 1);
    rig.Start();

    // Fuel, oil, gas and ignition are all present, yet nothing may turn until the starter is
    // pressed.
    driver.RunSeconds(2);
    EXPECT_EQ(Output(engine, "RPM"), 0);
    HoldStarters(1);
    // The start must cost the battery visible charge, and the generator must have brought it back
    // to 60 fifteen seconds later.
    EXPECT_LT(Output(battery, "Capacity"), 59.7f);
    driver.RunSeconds(15);
    EXPECT_NEAR(Output(engine, "Kw"), 180, 0.1);
    EXPECT_NEAR(Output(battery, "Capacity"), 60, 0.01);
    EXPECT_NEAR(Acceleration(), 14, 0.5);

    const float before = Output(tank, "Fuel");
    driver.RunSeconds(16);
    EXPECT_NEAR(before - Output(tank, "Fuel"), 2, 0.15);

    // Empties the tank and leaves a little in the merger, so the engine runs dry within seconds
    // instead of burning the whole supply first.
    Output(tank, "Fuel Wire") = 0;
    Output(merger, "Fuel Wire") = 0.5f;
    ASSERT_TRUE(driver.RunUntil([&] { return driver.LogContains("Stop Engine: PistonEngine"); }, 12));
    driver.RunSeconds(2.5);
    // Power dies away exponentially, and 2.5 seconds after the stop it is down to 1/e: 180 / 2.718
    // is about 66.
    EXPECT_NEAR(Output(engine, "Kw"), 180 / std::exp(1), 2);
}

TEST_P(EngineChain, FullGasSetsAnUncooledEngineAlightAfterMinutesAndTheFireDestroysIt) {
    Node& engine = AddEngine("PistonEngine");
    rig.Start();
    HoldStarters(1);

    // Brackets the moment of ignition: no fire after 170 seconds at full gas, but one before 178.
    driver.RunSeconds(170);
    EXPECT_EQ(Output(engine, "Fire"), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return Output(engine, "Fire") == 1; }, 8));
    EXPECT_NEAR(Output(engine, "Temperature"), 180, 0.1);

    ASSERT_TRUE(driver.RunUntil([&] { return Output(engine, "Health") == 0; }, 110));
    for (const char* output : {"Kw", "RPM", "Temperature"}) EXPECT_EQ(Output(engine, output), 0) << output;
    // The fire goes on burning after the engine's health and outputs have reached 0.
    EXPECT_TRUE(Burns(engine));
}

TEST_P(EngineChain, TwoTurboshaftsTurnBothRotorsThroughTheGearboxUntilOneStalls) {
    Node& left = AddEngine("Turboshaft");
    Node& right = AddEngine("Turboshaft");
    Node& gearbox = rig.Add("Gearbox");
    Node& rotor = rig.Add("MainRotor");
    Node& tailRotor = rig.Add("TailRotor");
    NodeRig::Link(left, "Kw", gearbox, "Engine A");
    NodeRig::Link(right, "Kw", gearbox, "Engine B");
    NodeRig::Link(filter, "Oil", gearbox, "Oil");
    NodeRig::Link(gearbox, "Engine C", rotor, "Engine kW");
    NodeRig::Link(rotor, "Turnovers", tailRotor, "Turnovers");
    float& leftCompressor = rig.Feed(left, "Compressor Pitch");
    float& rightCompressor = rig.Feed(right, "Compressor Pitch");
    rig.Feed(rotor, "Roll", 0.5f);
    float& collective = rig.Feed(rotor, "Pitch");
    rig.Start();

    SetGas(0.8f);
    HoldStarters(2);
    for (int second = 0; second < 30; ++second) {
        // The compressors follow the engine speed, so 8000 RPM sets 0.8. The left engine can stand
        // for both because they get the same gas and the same start.
        leftCompressor = rightCompressor = Output(left, "RPM") / 10000;
        driver.RunSeconds(1);
    }
    // Each engine gives 400 * 0.8 gas * 0.8 efficiency = 256, so two give 512.
    EXPECT_NEAR(Output(gearbox, "Engine Kw"), 2 * 400 * 0.8 * 0.8, 1);
    EXPECT_GT(Output(rotor, "RPM"), 340);

    const Transform& blades = driver.Find("tail_rotor_blades").GetTransform();
    const float angle = blades.LocalAngle();
    collective = 1;
    driver.RunSeconds(0.1);
    EXPECT_NE(blades.LocalAngle(), angle);
    EXPECT_GT(rig.Body().velocity.y, 2);

    // Too high a setting for this speed stalls the right engine. Two frames later it has stopped
    // working but still counts at an efficiency of 0.1, so the gearbox gets 256 + 32 = 288.
    rightCompressor = 0.96f;
    driver.RunFrames(2);
    EXPECT_EQ(Output(left, "Work"), 1);
    EXPECT_EQ(Output(right, "Work"), 0);
    EXPECT_NEAR(Output(gearbox, "Engine Kw"), 400 * 0.8 * (0.8 + 0.1), 2);
}

TEST_P(EngineChain, TheJetPushesHarderBurnsMoreAndCatchesFireWithItsAfterburner) {
    Node& jet = AddEngine("JetEngine");
    float& boost = rig.Feed(jet, "Boost Value");
    rig.Body().drag = 1;
    rig.Start();
    HoldStarters(2);

    // Averages over ten seconds and moves the simulation on by as much, so a call also counts as
    // running time for the engine.
    const auto litresASecond = [&] {
        const float before = Output(tank, "Fuel");
        driver.RunSeconds(10);
        return (before - Output(tank, "Fuel")) / 10;
    };
    driver.RunSeconds(20);
    EXPECT_NEAR(litresASecond(), 0.6, 0.02);
    // Against this drag the body settles at as many metres a second as there are kilonewtons.
    EXPECT_NEAR(rig.Body().velocity.x, 70, 2);

    boost = 1;
    driver.RunSeconds(5);
    EXPECT_NEAR(litresASecond(), 0.9, 0.02);
    EXPECT_NEAR(rig.Body().velocity.x, 180, 4);

    driver.RunSeconds(100);
    EXPECT_FALSE(Burns(jet));
    // About 115 seconds at 0.9 litres use up some 103 litres, so the tank is set to 150 to let the
    // engine run on until it catches fire.
    Output(tank, "Fuel Wire") = 150;
    ASSERT_TRUE(driver.RunUntil([&] { return Burns(jet); }, 60));

    // Stopping the pump cuts off the fuel, which has to end the fire as well as the engine.
    pumpSwitch = 0;
    ASSERT_TRUE(driver.RunUntil([&] { return !Burns(jet); }, 5));
    EXPECT_EQ(Output(jet, "Work"), 0);
    EXPECT_EQ(Output(jet, "Fire"), 0);
}

}  // namespace
}  // namespace vorlis
