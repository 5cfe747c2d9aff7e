/*
 * Builds the jet's plan and hands it to Vehicle as a shipped save. DesignJet places the gear,
 * power plant, pilot and keel, has the shared helpers wire the engine and instruments, then adds
 * the paint, steering, switches and gas logic. One BuildPlan gathers it all, and references to its
 * parts pass from function to function so that later steps can wire what earlier ones placed.
 * ConnectGas has to follow ConnectPowerPlant, which returns the throttle and start button that it
 * reads.
 */
#include "content/templates/paint.h"
#include "nodes/controls/simple_joystick_node.h"
#include "nodes/controls/toggle_switch_node.h"
#include "skin.h"
#include "systems.h"
#include "vehicles.h"

namespace vorlis {
namespace {

constexpr Color navy = Color::Hex(0x2b56a3);
constexpr Color silver = Color::Hex(0xdfe6ee);
constexpr Color gold = Color::Hex(0xffc233);

void Dress(BuildPlan& plan) {
    // The skin paints every fairing silver, with navy in slot 1, before the Paint calls chained
    // below run. That is how the fin and the wing end up navy and gold.
    Skin skin(plan, silver, navy);
    skin.Fairing("FinSwept", {-3.6f, 1.42f}).Size(1.15f).Paint(navy).Paint(gold, 1);
    skin.Glazed("CanopyBubble", {2.2f, 0.88f}).Size(1.15f).Paint(gold.WithAlpha(0.35f), 2);
    PlannedPart& hull = skin.Hull({{3.8, 0.55},
                                   {1, 0.58},
                                   {0.4, 0.7},
                                   {-1.6, 0.7},
                                   {-4.5, 0.52},
                                   {-4.75, 0.44},
                                   {-4.75, -0.44},
                                   {-3.2, -0.62},
                                   {-1, -0.72},
                                   {2.2, -0.68},
                                   {3.8, -0.55}});
    skin.Band(hull, -0.33f, -0.11f);
    skin.Fairing("NoseCone", {5.1f, 0}).Size(1.1f).Paint(paint::panelRim, 2);
    skin.Fairing("Intake", {1, 0.14f}).Size(1.1f).Paint(paint::red, 1);
    plan.Body("Insignia", {-2.3f, 0.25f}).Paint(gold, 1);
    skin.Fairing("WingLarge", {-1, -0.34f}).Turn(0.8f).Paint(navy).Paint(gold, 1);
}

/// A jet engine only lights at nearly full gas, so the start button stands in for the throttle until it has. With the
/// flaps down it idles fast enough for a glide that is safe to land from.
void ConnectGas(BuildPlan& plan, Rack& rack, const Dashboard::EngineControls& controls, const PlannedPart& flaps,
                PlannedPart& engine) {
    // A flaps value above 0.5 gives 0.06, otherwise 0.003. The sum chip adds this to the throttle,
    // so a closed throttle still asks for 0.06 with the flaps down.
    PlannedPart& idle = rack.Comparator({"Idle", sourceColumn, gasTop - 1.7f}, 0.5f, 0.06f, 0.003f);
    PlannedPart& sum = rack.Add("Add", {"Throttle and idle", supplyColumn, gasTop});
    PlannedPart& gas = rack.Add("IfElse", {"Gas, once lit", engineColumn, gasTop - 1.4f});
    plan.Wire(flaps, "Value", idle, "Value");
    plan.Wire(controls.throttle, "Value", sum, "Value A");
    plan.Wire(idle, "Value", sum, "Value B");
    // The engine's own Work output picks the input: the throttle sum on A once it is lit, the
    // start button on B until then. If the engine goes out, the gas falls back to the start
    // button.
    plan.Wire(engine, "Work", gas, "Status");
    plan.Wire(sum, "Value C", gas, "Value A");
    plan.Wire(controls.start, "Value", gas, "Value B");
    plan.Wire(gas, "Value C", engine, "Gas Value");
}

void AddSteering(BuildPlan& plan, Dashboard& dashboard, Rack& rack, PlannedPart& elevator) {
    PlannedPart& stick = Pin(dashboard.AddStick("CLIMB", "DIVE"), {"Stick", sourceColumn, steeringTop - 2});
    stick.Settings<SimpleJoystickNodeData>().sprung = false;
    // An autopilot gives no command for a centred stick, which would leave the elevator hard up.
    PlannedPart& level = rack.WithConstant("Add", {"Level at rest", supplyColumn, steeringTop + 0.6f}, 0.25f);
    PlannedPart& autopilot = rack.Add("Autopilot", {"Autopilot", engineColumn, steeringTop - 2});
    // Shifting X by 0.25 turns a centred stick into the command (0.25, 0), level and to the right.
    // The spot that gives no command moves to X = -0.25, Y = 0.
    plan.Wire(stick, "X", level, "Value A");
    plan.Wire(level, "Value C", autopilot, "Joystick X");
    plan.Wire(stick, "Y", autopilot, "Joystick Y");
    plan.Wire(autopilot, "Roll", Pin(elevator, {"Elevator", driveColumn, steeringTop - 2}), "Roll");
}

void DesignJet(BuildPlan& plan) {
    constexpr float switchColumn = driveColumn + 1.5f;
    PlannedPart& mainGear = plan.Body("GearRetractable", {-2, -1.36f});
    PlannedPart& noseGear = plan.Body("GearRetractable", {3.3f, -1.36f});
    // The initialisers must keep the order of PowerPlant's members, and they run in that order.
    // The struct holds references, so the parts have to stay in place while more are added to the
    // plan.
    const PowerPlant plant{.engine = plan.Body("JetEngine", {-3.75f, 0}),
                           .tank = plan.Body("FuelTankLarge", {-0.3f, 0.25f}),
                           .pump = plan.Body("FuelPump", {-1.4f, 0.42f}),
                           .oilTank = plan.Body("OilTank", {-1.85f, 0.38f}),
                           .oilFilter = plan.Body("OilFilter", {-1.35f, 0.04f}),
                           .battery = plan.Body("Battery", {4.2f, 0.1f}),
                           .starter = plan.Body("Starter", {-1.85f, -0.02f})};
    plan.Body("Pilot", {2.35f, 0.52f});
    // The keel makes up for the weight of the engine in the tail, and brings the centre of mass down to its thrust.
    plan.Body("PlateArmour", {1.5f, -0.45f})
        .Shape({{-2.6, -0.2}, {0.7, -0.18}, {4.1, 0.05}, {4.1, 0.3}, {-2.6, 0.3}})
        .SeeThrough();

    Dashboard dashboard(plan, "Flight");
    // Slots go out in call order: three sensors from AddInstruments, two chips for the steering,
    // then three for the gas. These eight fill two rows of four.
    Rack rack(plan, {0.8f, 0.35f}, 4);
    const Dashboard::EngineControls controls = ConnectPowerPlant(plan, dashboard, plant);
    AddInstruments(plan, dashboard, rack, 280);

    Dress(plan);
    PlannedPart& flap = plan.Body("Flap", {-3.3f, -0.5f}).Paint(gold);
    AddSteering(plan, dashboard, rack, plan.Body("Aileron", {-4.5f, 0.3f}).Size({1.3f, 1}).Paint(gold).Paint(navy, 1));

    // The pointers follow the order of the labels, and the indexes below rely on it: 0 is boost, 1
    // flaps, 2 gear and 3 brake.
    const std::vector<PlannedPart*> switches = dashboard.AddSwitches({"BOOST", "FLAPS", "GEAR", "BRAKE"});
    plan.Wire(Pin(*switches[0], {"Boost", supplyColumn, gasTop - 3.3f}), "Value", plant.engine, "Boost Value");
    // One switch does two jobs: it moves the flap, and through ConnectGas it raises the idle gas.
    const PlannedPart& flaps = Pin(*switches[1], {"Flaps", sourceColumn - 1.1f, gasTop - 3.4f});
    plan.Wire(flaps, "Value", Pin(flap, {"Flap", sourceColumn, gasTop - 4.2f}), "Active");
    ConnectGas(plan, rack, controls, flaps, plant.engine);
    // The gear switch starts on, so that the jet stands on its wheels until the pilot turns it off
    // after take-off.
    Pin(*switches[2], {"Gear", switchColumn, 0.8f}).Settings<NodeToggleSwitchData>().StartSwitchPosition = true;
    Pin(*switches[3], {"Brake", switchColumn, -0.8f});
    // Both legs hang on the same two switches, so they move and brake together.
    for (PlannedPart* gear : {&Pin(noseGear, {"Nose gear", switchColumn + 1.2f, 0.8f}),
                              &Pin(mainGear, {"Main gear", switchColumn + 1.2f, -0.8f})}) {
        plan.Wire(*switches[2], "Value", *gear, "Active");
        plan.Wire(*switches[3], "Value", *gear, "Brake");
    }

    dashboard.AddHelp({"The nose follows the stick, right round a loop. After Flip, point it the new way.",
                       "Take off: THROTTLE up, the stick out to the right and a little up, GEAR off. Then try BOOST.",
                       "Land: THROTTLE down, FLAPS and GEAR on, the stick out level, BRAKE once you roll."});
}

}  // namespace

ShippedSave Jet() {
    return Vehicle("Jet", "Fast and fully aerobatic, with an afterburner, flaps and retractable gear.", DesignJet);
}

}  // namespace vorlis
