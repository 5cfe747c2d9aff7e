/*
 * Designs the helicopter, whose chips turn two stick axes into the rotor's pitch and roll. Engine
 * power goes through the gearbox to the main rotor, whose speed then drives the tail rotor.
 * AddLift compares the climb asked for with the variometer, and AddBalance compares the lean asked
 * for with the angle meter. Both return the chip whose output DesignHelicopter wires to the rotor.
 * The instruments must come before AddLift, because they supply the variometer.
 */
#include "content/templates/paint.h"
#include "nodes/instruments/meter_nodes.h"
#include "skin.h"
#include "systems.h"
#include "vehicles.h"

namespace vorlis {
namespace {

constexpr Color yellow = Color::Hex(0xffc629);
/// Sensors and chips give their health on output 0, and their result next.
constexpr int resultPort = 1;
// Rotor and gearbox both stand on this line, and the balancing at the end of the design uses it as
// well.
constexpr float mastX = 0;
/// Low enough for the engine never to overheat, and still all that the rotor can take.
constexpr float fullGas = 0.78f;
/// The blade pitch that carries the helicopter's weight at that gas.
constexpr float hoverPitch = 0.671f;

// The cabin is kept by reference because its band is cut from that hull. The other hulls are the
// tail boom and the engine's red cowling.
void Dress(BuildPlan& plan) {
    Skin skin(plan, yellow, paint::red);
    skin.Fairing("Fin", {-4.45f, 1.1f}).Size({0.75f, 0.95f});
    skin.Hull({{-1.6, 0.75}, {-4.85, 0.62}, {-4.92, 0.5}, {-4.85, 0.38}, {-1.6, 0.1}});
    skin.Hull({{0.85, 0.8}, {0.6, 1.25}, {0.3, 1.42}, {-1.5, 1.42}, {-1.75, 1.3}, {-1.75, 0.7}}).Paint(paint::red);
    PlannedPart& cabin = skin.Hull({{0.5, 0.85},
                                    {-1.5, 0.85},
                                    {-2, 0.74},
                                    {-2, 0.06},
                                    {-1.6, -0.45},
                                    {-1.15, -0.76},
                                    {-0.7, -0.85},
                                    {0.5, -0.85}});
    skin.Band(cabin, -0.5f, -0.3f);
    skin.Glazed("Cockpit", {1.38f, 0});
    plan.Body("Plate", {-0.1f, 0.25f})
        .Paint(Color::Hex(0x8fc4e6))
        .SeeThrough()
        .Shape({{0.45, 0.41}, {-0.3, 0.41}, {-0.45, 0.28}, {-0.45, -0.28}, {-0.3, -0.41}, {0.45, -0.41}});
    plan.Body("Roundel", {-1.2f, 0.25f}).SeeThrough();
    plan.Body("Stripe", {-3.3f, 0.52f}).Size({0.75f, 0.9f});
}

/// Feeds the compressor a little more than the engine's own speed, which is where it works best.
void ConnectCompressor(BuildPlan& plan, Rack& rack, PlannedPart& engine) {
    // Divides the engine's speed by 9000, so 8100 RPM gives a pitch of 0.9. The output goes back
    // into the same engine, and the pitch follows its speed by itself.
    PlannedPart& pitch = rack.WithConstant("Divide", {"Compressor", engineColumn, gasTop - 1.6f}, 9000);
    plan.Wire(engine, "RPM", pitch, "Value A");
    plan.Wire(pitch, "Value C", engine, "Compressor Pitch");
}

/// The stick asks for a rate of climb, and the blades take more pitch the further the helicopter falls short of it.
const PlannedPart& AddLift(BuildPlan& plan, Rack& rack, const PlannedPart& stick, const PlannedPart& variometer) {
    constexpr float fastestClimb = 6;
    constexpr float top = steeringTop + 1;
    PlannedPart& wanted = rack.Mapper({"Climb wanted", -3.3f, top}, {-1, 1}, {-fastestClimb, fastestClimb});
    PlannedPart& lacking = rack.Add("Subtract", {"Climb lacking", -1.7f, top});
    // With nothing lacking, the middle of the range gives hoverPitch. If the stick is centred and
    // the helicopter sinks at 1, then 0 - (-1) = 1 is lacking, and the pitch rises to 0.671 + 0.45
    // / 2.5 = 0.851. A narrower input range would make the answer sharper.
    PlannedPart& pitch =
        rack.Mapper({"Blade pitch", 3.1f, top - 1.2f}, {-2.5f, 2.5f}, {hoverPitch - 0.45f, hoverPitch + 0.45f});
    plan.Wire(stick, "Y", wanted, "Value");
    plan.Wire(wanted, "Value", lacking, "Value A");
    plan.Wire(variometer, "Value", lacking, "Value B");
    plan.Wire(lacking, "Value C", pitch, "Value");
    return pitch;
}

// Wires two results into a chip and returns it, so that calls can be nested. For a Subtract the
// order counts: `a` minus `b`. Both must be sensors or chips with their result on `resultPort`, so
// the stick is wired by name instead.
PlannedPart& Combine(BuildPlan& plan, PlannedPart& chip, const PlannedPart& a, const PlannedPart& b) {
    plan.Wire(a, resultPort, chip, "Value A");
    plan.Wire(b, resultPort, chip, "Value B");
    return chip;
}

/// The stick asks for a lean. The rotor is tilted against the error, and against the swing so as not to overshoot.
const PlannedPart& AddBalance(BuildPlan& plan, Rack& rack, const PlannedPart& stick) {
    constexpr float steepestLean = 20;
    constexpr float top = steeringTop - 2.6f;
    constexpr float lower = top - 3.4f;
    const PlannedPart& angle = rack.Add("AngleMeter", {"Angle meter", -4.3f, lower - 0.6f});
    angle.Settings<DegreeMeterNodeData>().flipValue = false;
    // Takes a whole turn off angles past 180, so that a small lean to either side is a small
    // number: 350 becomes -10, while 10 stays 10. Without it, the correction would leap as the
    // helicopter passed level.
    PlannedPart& wrap = rack.Comparator({"Past half a turn", -3.3f, lower - 2}, 180, 360, 0);
    plan.Wire(angle, "Angle", wrap, "Value");
    const PlannedPart& tilt = Combine(plan, rack.Add("Subtract", {"Tilt", -2.3f, lower}), angle, wrap);

    // The swing is how far the tilt is ahead of a copy that trails it by a few frames.
    PlannedPart& swing = rack.Add("Subtract", {"Swing", 0.9f, lower - 0.6f});
    // Closes a loop: the swing fades, is taken from the tilt to give the trailing copy, and that
    // copy gives the next swing. While the tilt holds still, each trip round leaves 0.85 of the
    // swing, so 1 becomes 0.85, then 0.72, and dies away. A factor of 1 or more would never let it
    // settle.
    PlannedPart& fading = rack.WithConstant("Multiply", {"Swing fading", -1.2f, lower - 4.2f}, 0.85f);
    plan.Wire(swing, "Value C", fading, "Value A");
    Combine(plan, swing, tilt, Combine(plan, rack.Add("Subtract", {"Tilt just now", -0.2f, lower - 3}), tilt, fading));
    PlannedPart& damping = rack.WithConstant("Multiply", {"Damping", 1.9f, lower - 0.6f}, 7);
    plan.Wire(swing, "Value C", damping, "Value A");

    PlannedPart& wanted = rack.Mapper({"Lean wanted", -3.3f, top}, {-1, 1}, {-steepestLean, steepestLean});
    plan.Wire(stick, "X", wanted, "Value");
    // Added and not subtracted, because the tilt counts the opposite way to the stick: a wanted
    // lean of 20 is met when the tilt reads -20, and the error is then 0.
    const PlannedPart& error = Combine(plan, rack.Add("Add", {"Tilt error", -0.2f, top}), wanted, tilt);
    const PlannedPart& sum = Combine(plan, rack.Add("Add", {"Correction", 2.9f, top - 1.2f}), error, damping);
    // No correction gives 0.5, the middle of the rotor's range. With the stick hard over while
    // level and at rest, the sum is 20 and the roll (20 + 30) / 60 = 0.83.
    PlannedPart& roll = rack.Mapper({"Rotor tilt", 3.9f, top - 1}, {-30, 30}, {0, 1});
    plan.Wire(sum, "Value C", roll, "Value");
    return roll;
}

void DesignHelicopter(BuildPlan& plan) {
    PlannedPart& rotor = plan.Body("LightRotor", {mastX, 2.08f}).Size({1.2f, 1});
    plan.Body("Skid", {0.35f, -1.05f}).Size({1.2f, 1});
    const PowerPlant plant{.engine = plan.Body("Turboshaft", {-1.1f, 1.1f}),
                           .tank = plan.Body("FuelTankLarge", {0, -0.46f}),
                           .pump = plan.Body("FuelPump", {-1.1f, -0.4f}),
                           .oilTank = plan.Body("OilTank", {-1.72f, 0.42f}),
                           .oilFilter = plan.Body("OilFilter", {-1.45f, -0.1f}),
                           .battery = plan.Body("Battery", {1.85f, -0.55f}),
                           .starter = plan.Body("Starter", {-0.95f, 0.68f})};
    PlannedPart& gearbox = plan.Body("Gearbox", {mastX, 1.12f});
    PlannedPart& fan = plan.Body("CoolingFan", {-1.05f, 0.2f});
    PlannedPart& generator = plan.Body("Generator", {0.52f, 1.02f});
    plan.Body("Pilot", {1.15f, 0.02f}).Size(1.1f);

    Dashboard dashboard(plan, "Flight");
    Rack rack(plan, {-0.65f, 0.68f}, 5);
    const Dashboard::EngineControls controls = ConnectPowerPlant(plan, dashboard, plant);
    // The top of the slider is fullGas and not 1, which is why the pilot can be told to leave it
    // right up. hoverPitch holds only for that gas, so the two must be changed together.
    ConnectThrottle(plan, rack, controls.throttle, plant.engine, {idleGas, fullGas});
    ConnectFan(plan, fan, plant, controls.ignition);
    ConnectCompressor(plan, rack, plant.engine);
    const PlannedPart& variometer = AddInstruments(plan, dashboard, rack, 32);

    plan.Wire(plant.engine, "Kw", Pin(gearbox, {"Gearbox", driveColumn, 5.2f}), "Engine A");
    plan.Wire(plant.oilFilter, "Oil", gearbox, "Oil");
    ConnectGenerator(plan, generator, plant);
    plan.Wire(gearbox, "Engine C", Pin(rotor, {"Main rotor", 5, -1}), "Engine kW");

    const PlannedPart& stick = Pin(dashboard.AddStick("CLIMB", "SINK"), {"Stick", -4.3f, steeringTop - 1.2f});
    plan.Wire(AddLift(plan, rack, stick, variometer), "Value", rotor, "Pitch");
    plan.Wire(AddBalance(plan, rack, stick), "Value", rotor, "Roll");

    Dress(plan);
    // Follows the main rotor's speed and not the engine's, so the two rotors speed up and slow
    // down together.
    plan.Wire(rotor, "Turnovers", Pin(plan.Body("TailRotor", {-4.7f, 0.85f}), {"Tail rotor", 6, -1}), "Turnovers");
    // Comes after the last body part, so the whole helicopter is in the plan by then.
    plan.Balance(plant.tank, mastX);

    dashboard.AddHelp({"Put THROTTLE right up and leave it there. Hold the stick up to climb, down to sink.",
                       "Hold it sideways to travel, and the other way to stop. Let go to hover."});
}

}  // namespace

ShippedSave Helicopter() {
    return Vehicle("Helicopter",
                   "A rescue helicopter whose logic chips keep it level. Let go of the stick and it hovers.",
                   DesignHelicopter, 2);
}

}  // namespace vorlis
