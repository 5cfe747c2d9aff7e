/*
 * Wires the systems that vehicles share, and lays out their panels in the node window.
 * ConnectPowerPlant has the dashboard create the engine controls, connects supplies and
 * instruments to them, and returns them so that the vehicle can wire its gas to the same throttle.
 * The remaining functions are separate steps that a vehicle calls as it needs them. Pin returns
 * the part it names, which is why it often sits inside a Wire call.
 */
#include "systems.h"

#include "nodes/controls/bulb_node.h"
#include "nodes/engines/combustion_engine.h"
#include "nodes/instruments/meter_nodes.h"

namespace vorlis {
namespace {

using enum Dashboard::Bay;

void ConnectSupplies(BuildPlan& plan, const PowerPlant& plant, const Dashboard::EngineControls& controls) {
    Pin(plant.engine, {"Engine", engineColumn, 2});

    // The pump is wired here before it has its panel, which it gets two wires further on. Each
    // part is pinned just once.
    plan.Wire(Pin(plant.tank, {"Fuel tank", sourceColumn, 9.6f}), "Fuel Wire", plant.pump, "Fuel Wire");
    plan.Wire(Pin(controls.pump, {"Pump", sourceColumn, 7.2f}), "Value", plant.pump, "Active");
    plan.Wire(Pin(plant.pump, {"Fuel pump", supplyColumn, 7.6f}), "Fuel", plant.engine, "Fuel");

    plan.Wire(Pin(plant.oilTank, {"Oil tank", sourceColumn, 5.6f}), "Oil Wire", plant.oilFilter, "Oil Wire");
    plan.Wire(Pin(plant.oilFilter, {"Oil filter", supplyColumn, 5.2f}), "Oil", plant.engine, "Oil");

    // One battery feeds both the fuel pump and the starter.
    plan.Wire(Pin(plant.battery, {"Battery", sourceColumn, 3.1f}), "Electricity", plant.pump, "Electricity");
    plan.Wire(plant.battery, "Electricity", plant.starter, "Electricity");
    plan.Wire(Pin(controls.start, {"Start", sourceColumn, 1}), "Value", plant.starter, "Active");
    plan.Wire(Pin(plant.starter, {"Starter", supplyColumn, 1.95f}), "Kw", plant.engine, "Starter");

    plan.Wire(Pin(controls.ignition, {"Ignition", sourceColumn, -0.6f}), "Value", plant.engine, "Work Value");
    // Only the panel is placed here. The throttle's value stays unwired until ConnectThrottle or
    // the vehicle's own logic turns it into gas.
    Pin(controls.throttle, {"Throttle", sourceColumn, gasTop});
}

void ConnectEngineInstruments(BuildPlan& plan, Dashboard& dashboard, const PowerPlant& plant,
                              const Dashboard::EngineControls& controls) {
    constexpr float runningRpm = 20;
    // The gauge scales come from the engine part itself, so they follow when a vehicle uses
    // another engine. The part must carry a CombustionEngine.
    const auto& rating = plant.engine.GetObject().Require<CombustionEngine>();
    const auto show = [&](std::string_view port, PlannedPart& display, const NodeSpot& spot) {
        plan.Wire(plant.engine, port, Pin(display, spot), "Value");
    };
    // This comes to 40, so an engine at 20 RPM reaches half of the multiplier.
    controls.runningLamp.Settings<BulbNodeData>().multiplier = 2 * runningRpm;
    show("RPM", controls.runningLamp, {"Running lamp", driveColumn, 1.3f});
    show("RPM", dashboard.AddGauge(Middle, "RPM", rating.maxRPM), {"RPM gauge", driveColumn, -0.5f});
    show("Temperature", dashboard.AddGauge(Right, "TEMP", rating.maxTemperature, true),
         {"Heat gauge", driveColumn, -3.6f});
    show("Fire", controls.fireLamp, {"Fire lamp", driveColumn, -6.7f});
    // Read-outs 0 to 2 belong to AddInstruments, so the fuel takes number 3.
    plan.Wire(plant.tank, "Fuel", Pin(dashboard.AddReadout(3, "FUEL"), {"Fuel left", supplyColumn, 9.9f}), "Value");
}

}  // namespace

Dashboard::EngineControls ConnectPowerPlant(BuildPlan& plan, Dashboard& dashboard, const PowerPlant& plant) {
    const Dashboard::EngineControls controls = dashboard.AddEngineControls();
    ConnectSupplies(plan, plant, controls);
    ConnectEngineInstruments(plan, dashboard, plant, controls);
    return controls;
}

void ConnectThrottle(BuildPlan& plan, Rack& rack, const PlannedPart& throttle, PlannedPart& engine, Rack::Range range) {
    // Maps the throttle's 0 to 1 onto the range in a straight line. With a range of 0.36 to 1,
    // half throttle gives 0.68.
    PlannedPart& gas = rack.Mapper({"Idle to full", supplyColumn, gasTop}, {0, 1}, range);
    plan.Wire(throttle, "Value", gas, "Value");
    plan.Wire(gas, "Value", engine, "Gas Value");
}

void ConnectFan(BuildPlan& plan, PlannedPart& fan, const PowerPlant& plant, const PlannedPart& ignition) {
    plan.Wire(plant.battery, "Electricity", fan, "Electricity");
    plan.Wire(ignition, "Value", fan, "Active");
    // Ports are found by these strings, so the spelling "Colling" has to stay as it is.
    plan.Wire(Pin(fan, {"Cooling fan", supplyColumn, coolerTop}), "Colling", plant.engine, "Colling");
}

void ConnectGenerator(BuildPlan& plan, PlannedPart& generator, const PowerPlant& plant) {
    plan.Wire(plant.engine, "Kw", Pin(generator, {"Generator", driveColumn, 8.6f}), "Kw");
    // The engine's speed takes the place of a switch, so the generator comes on by itself when the
    // engine turns.
    plan.Wire(plant.engine, "RPM", generator, "Active");
    plan.Wire(generator, "Ah", plant.battery, "Generator");
}

PlannedPart& AddInstruments(BuildPlan& plan, Dashboard& dashboard, Rack& rack, float topSpeed) {
    constexpr float sensorColumn = sourceColumn - 2.6f;
    // Stows a sensor in the rack, puts its display one column to the right and wires the two. It
    // returns the sensor rather than the display, so that the caller can change its settings or
    // wire it again.
    const auto measure = [&](std::string_view sensor, std::string_view port, const NodeSpot& spot, PlannedPart& display,
                             std::string displayName) -> PlannedPart& {
        PlannedPart& part = rack.Add(sensor, spot);
        plan.Wire(part, port, Pin(display, {std::move(displayName), spot.column + 1, spot.top}), "Value");
        return part;
    };
    PlannedPart& speed =
        measure("SpeedMeter", "Speed", {"Speed meter", sensorColumn, 2.6f}, dashboard.AddReadout(0, "SPEED"), "Speed");
    // The meter has to give metres per second, because the gauge it also feeds has its scale in
    // that unit.
    speed.Settings<SpeedTrackerNodeData>().kmh = false;
    plan.Wire(speed, "Speed", Pin(dashboard.AddGauge(Left, "SPEED", topSpeed), {"Speed gauge", sensorColumn + 1, 5.5f}),
              "Value");
    measure("Altimeter", "Height Meters", {"Altimeter", sensorColumn, -0.6f}, dashboard.AddReadout(1, "ALT"), "Height");
    return measure("Variometer", "Value", {"Variometer", sensorColumn, -2.9f}, dashboard.AddReadout(2, "V/S"), "Climb");
}

}  // namespace vorlis
