/*
 * Builds the trainer, a propeller plane whose stick sets only how steeply it climbs or dives.
 * DesignTrainer places the parts, wires the shared systems, then adds the propeller, paint,
 * steering and brake. The steering works through two autopilots: one drives the elevator, while
 * the other serves AddFacing, which works out the side the plane faces and remembers it. The rack
 * hands out its slots in the order of these calls, so moving a call also moves its chips.
 */
#include "content/templates/paint.h"
#include "nodes/controls/simple_joystick_node.h"
#include "nodes/logic/logical_if_else_node.h"
#include "nodes/logic/logical_node.h"
#include "skin.h"
#include "systems.h"
#include "vehicles.h"

namespace vorlis {
namespace {

/// With the throttle closed the engine still pulls enough for a glide that is safe to land from.
constexpr float glideGas = 0.36f;

void Dress(BuildPlan& plan) {
    Skin skin(plan, paint::cream, paint::red);
    skin.Fairing("Fin", {-3.1f, 0.98f}).Size(1.15f).Turn(3);
    skin.Glazed("Canopy", {0.45f, 0.88f});
    PlannedPart& hull = skin.Hull({{1.9, 0.55},
                                   {-0.85, 0.55},
                                   {-3.85, 0.32},
                                   {-3.95, 0.16},
                                   {-3.85, -0.04},
                                   {-2.4, -0.36},
                                   {-1, -0.57},
                                   {0.5, -0.61},
                                   {1.9, -0.55}});
    skin.Band(hull, -0.22f, -0.02f);
    skin.Fairing("Nose", {2.6f, 0}).Size({1.3f, 1.1f});
    // The roundel is placed through the plan and not as a fairing, which would paint it cream and
    // red. It therefore asks for SeeThrough itself.
    plan.Body("Roundel", {-1.85f, 0.03f}).Size(0.85f).SeeThrough();
    skin.Fairing("WingMedium", {0.3f, -0.42f}).Turn(3);
}

/// The blades lie flat while the plane stands with its engine idling, so that it does not roll away.
void ConnectPropeller(BuildPlan& plan, Rack& rack, const PlannedPart& engine, PlannedPart& propeller) {
    constexpr float unlimited = 9999;
    // This meter keeps its default unit, unlike the one in AddInstruments, and the limit of 30
    // below is in that unit.
    const PlannedPart& speed = rack.Add("SpeedMeter", {"Airspeed", driveColumn - 1, 9.4f});
    PlannedPart& bite = rack.Add("GateOr", {"Moving or revving", driveColumn, 9.4f});
    auto& settings = bite.Settings<LogicalNodeData>();
    // Either range is enough to open the gate. At a standstill, 900 RPM meets neither and the
    // blades stay flat, while 1100 RPM meets the second and they bite.
    settings.aRangeMin = 30;
    settings.bRangeMin = 1020;
    settings.aRangeMax = settings.bRangeMax = unlimited;
    plan.Wire(speed, "Speed", bite, "Value A");
    plan.Wire(engine, "RPM", bite, "Value B");
    plan.Wire(engine, "Kw", Pin(propeller, {"Propeller", driveColumn + 1.1f, 4.4f}), "Engine kW");
    plan.Wire(bite, "Value C", propeller, "Pitch");
}

/// Gives 1 while the plane faces right and -1 while it faces left. A second autopilot is told to point backwards:
/// when that takes less than full deflection, the plane has been flipped.
PlannedPart& AddFacing(BuildPlan& plan, Rack& rack) {
    // Both comparators read the Facing output. At 1, which is above -0.5, Behind gives -1 and
    // Ahead gives 1; at -1 they swap. As the threshold lies below zero, a Facing of 0 counts as
    // right.
    PlannedPart& behind = rack.Comparator({"Behind", -2.7f, steeringTop + 0.4f}, -0.5f, -1, 1);
    PlannedPart& ahead = rack.Comparator({"Ahead", sourceColumn, steeringTop - 1.4f}, -0.5f, 1, -1);
    PlannedPart& probe = rack.Add("Autopilot", {"Looks behind", sourceColumn, steeringTop + 1.4f});
    PlannedPart& facing = rack.Add("IfElse", {"Facing", supplyColumn, steeringTop + 0.4f});
    // A Roll between these limits passes Behind, so Facing changes sign. A Roll of 1 is full
    // deflection and lies outside, which passes Ahead and keeps the present side.
    facing.Settings<LogicalIfElseNodeData>().rangeMin = 0.01f;
    facing.Settings<LogicalIfElseNodeData>().rangeMax = 0.99f;

    // The probe gets no Joystick Y, so its command is level and backwards. Its Roll goes only to
    // the Facing chip and moves nothing on the plane.
    plan.Wire(behind, "Value", probe, "Joystick X");
    plan.Wire(probe, "Roll", facing, "Status");
    plan.Wire(behind, "Value", facing, "Value A");
    plan.Wire(ahead, "Value", facing, "Value B");
    // These two wires close the loop that serves as memory: Facing feeds the comparators, and they
    // feed it the side to keep and the side to change to. Without them the plane's side would be
    // forgotten.
    plan.Wire(facing, "Value C", behind, "Value");
    plan.Wire(facing, "Value C", ahead, "Value");
    return facing;
}

void AddSteering(BuildPlan& plan, Dashboard& dashboard, Rack& rack, PlannedPart& elevator, PlannedPart& column) {
    /// With the stick centred the nose is a little up, which holds the height at half throttle.
    constexpr Rack::Range slopes{-0.52f, 0.62f};
    PlannedPart& stick = Pin(dashboard.AddStick("CLIMB", "DIVE"), {"Stick", sourceColumn, steeringTop - 4.2f});
    stick.Settings<SimpleJoystickNodeData>().sprung = false;
    // A centred stick maps to the middle of the range, 0.05, which is the slight nose-up slope.
    // Halfway down, at -0.5, it gives -0.235.
    PlannedPart& slope = rack.Mapper({"Nose slope", supplyColumn, steeringTop - 4.2f}, {-1, 1}, slopes);
    const PlannedPart& facing = AddFacing(plan, rack);
    PlannedPart& autopilot = rack.Add("Autopilot", {"Autopilot", engineColumn, steeringTop - 2.6f});

    plan.Wire(stick, "Y", slope, "Value");
    // X comes from Facing and not from the stick, so moving the stick sideways has no effect. As X
    // is 1 or -1, the autopilot has a direction even when the stick is centred.
    plan.Wire(facing, "Value C", autopilot, "Joystick X");
    plan.Wire(slope, "Value", autopilot, "Joystick Y");
    plan.Wire(autopilot, "Roll", Pin(elevator, {"Elevator", driveColumn, steeringTop - 2.2f}), "Roll");
    // The control column gets the same signal as the elevator, so the two move together.
    plan.Wire(autopilot, "Roll", Pin(column, {"Control column", driveColumn, steeringTop - 4}), "Value");
}

void DesignTrainer(BuildPlan& plan) {
    PlannedPart& mainWheel = plan.Body("GearFixed", {-0.65f, -1.2f});
    PlannedPart& noseWheel = plan.Body("GearFixed", {2.45f, -1.27f});
    const PowerPlant plant{.engine = plan.Body("PistonEngine", {2.5f, 0.05f}),
                           .tank = plan.Body("FuelTankLarge", {-0.8f, 0.02f}),
                           .pump = plan.Body("FuelPump", {0.3f, -0.34f}),
                           .oilTank = plan.Body("OilTank", {1.68f, 0.26f}),
                           .oilFilter = plan.Body("OilFilter", {1.34f, 0.3f}),
                           .battery = plan.Body("Battery", {0.85f, -0.36f}),
                           .starter = plan.Body("Starter", {2.25f, -0.37f})};
    PlannedPart& radiator = plan.Body("Radiator", {1.62f, -0.3f}).Turn(90);
    plan.Body("Pilot", {0.62f, 0.5f});
    PlannedPart& column = plan.Body("ControlWheel", {0.92f, 0}).Size(0.8f);
    PlannedPart& propeller = plan.Body("Propeller", {3.42f, 0});

    Dashboard dashboard(plan, "Flight");
    // Twelve chips go in here, in rows of five: one for the throttle, three sensors, two for the
    // propeller and six for the steering.
    Rack rack(plan, {-2.85f, 0.22f}, 5);
    const Dashboard::EngineControls controls = ConnectPowerPlant(plan, dashboard, plant);
    ConnectThrottle(plan, rack, controls.throttle, plant.engine, {glideGas, 1});
    // The radiator takes the panel place kept for a cooler, and unlike the fan in ConnectFan it
    // gets no wire from the battery or the ignition.
    plan.Wire(Pin(radiator, {"Radiator", supplyColumn, coolerTop}), "Colling", plant.engine, "Colling");
    AddInstruments(plan, dashboard, rack, 80);

    ConnectPropeller(plan, rack, plant.engine, propeller);

    Dress(plan);
    PlannedPart& elevator = plan.Body("Aileron", {-3.55f, 0.17f}).Size({1.2f, 1});
    AddSteering(plan, dashboard, rack, elevator, column);

    // The returned list is gone after this statement, but the reference is to the part itself,
    // which both wheels are then wired to.
    const PlannedPart& brake = Pin(*dashboard.AddSwitches({"BRAKE"})[0], {"Brake", driveColumn + 1.5f, -0.6f});
    plan.Wire(brake, "Value", Pin(noseWheel, {"Nose wheel", driveColumn + 2.5f, 0}), "Brake");
    plan.Wire(brake, "Value", Pin(mainWheel, {"Main wheel", driveColumn + 2.5f, -1.3f}), "Brake");

    dashboard.AddHelp({"Take off: THROTTLE up, then the stick a little up. It stays where you leave it.",
                       "Come down: THROTTLE down and the stick halfway down, then back in the middle 50 m up.",
                       "Land: THROTTLE down, the stick in the middle, BRAKE once you roll.", "Flip turns you round."});
}

}  // namespace

ShippedSave Trainer() {
    return Vehicle("Trainer", "A gentle propeller plane that all but lands itself. Fly this one first.", DesignTrainer);
}

}  // namespace vorlis
