#pragma once

#include "dashboard.h"
#include "rack.h"

namespace vorlis {

/// An engine and the parts that every engine needs, as a vehicle has placed them.
struct PowerPlant {
    PlannedPart& engine;
    PlannedPart& tank;
    PlannedPart& pump;
    PlannedPart& oilTank;
    PlannedPart& oilFilter;
    PlannedPart& battery;
    PlannedPart& starter;
};

/// The node window's columns round the engine: tanks and controls, what they work, the engine, and what it drives.
inline constexpr float sourceColumn = -1.7f;
inline constexpr float supplyColumn = -0.6f;
inline constexpr float engineColumn = 0.7f;
inline constexpr float driveColumn = 2;
/// The heights kept free for a cooler and for what turns the throttle into gas, in the supply column.
inline constexpr float coolerTop = 3.7f;
inline constexpr float gasTop = -2.2f;
/// Below this height the node window is the vehicle's own.
inline constexpr float steeringTop = -8;

/// Wires a power plant to its controls and instruments: all but its cooling, its gas and what it drives.
Dashboard::EngineControls ConnectPowerPlant(BuildPlan& plan, Dashboard& dashboard, const PowerPlant& plant);

/// Just enough gas for a shaft engine to start.
inline constexpr float idleGas = 0.22f;

/// Has the throttle move a shaft engine's gas over a range.
void ConnectThrottle(BuildPlan& plan, Rack& rack, const PlannedPart& throttle, PlannedPart& engine, Rack::Range range);

/// Has an electric fan cool the engine while the ignition is on.
void ConnectFan(BuildPlan& plan, PlannedPart& fan, const PowerPlant& plant, const PlannedPart& ignition);

/// Keeps the battery charged while the engine turns. Wire the engine to its main load first.
void ConnectGenerator(BuildPlan& plan, PlannedPart& generator, const PowerPlant& plant);

/// The speed gauge, whose scale ends at `topSpeed` m/s, and the read-outs of speed, height and climb. Returns the
/// variometer.
PlannedPart& AddInstruments(BuildPlan& plan, Dashboard& dashboard, Rack& rack, float topSpeed);

}  // namespace vorlis
