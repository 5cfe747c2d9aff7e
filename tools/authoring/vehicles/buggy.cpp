/*
 * Designs the four-wheel-drive buggy as a BuildPlan. DesignBuggy places the machinery first, then
 * lays out dashboard and chips and wires them, with the bodywork and wheels added towards the end.
 * Throttle, brake, clutch and direction reach both wheels as the same four signals, and the shared
 * Connect functions link engine, tank, pump and oil. The engine controls must exist before the
 * throttle, fan and clutch can be wired to them.
 */
#include "content/templates/paint.h"
#include "nodes/controls/toggle_switch_node.h"
#include "skin.h"
#include "systems.h"
#include "vehicles.h"

namespace vorlis {
namespace {

constexpr Color teal = Color::Hex(0x19a7b8);
constexpr Color orange = Color::Hex(0xff7a1f);

// Looks only: nothing here is wired, and the points are fixed numbers that follow the machinery
// placed in DesignBuggy. Moving a large part there means checking these outlines too.
void Dress(BuildPlan& plan) {
    Skin skin(plan, teal, paint::cream);
    plan.Plate({{-1.75, 0.3}, {-1.6, 0.3}, {-1.95, 1.02}, {-2.08, 1.02}}, paint::panelRim);
    plan.Plate({{-1.6, 0.98}, {-1.75, 1.08}, {-2.45, 1.22}, {-2.4, 1.04}}, orange);
    skin.Fairing("RollCage", {0.05f, 0.8f}).Size(1.1f).Paint(orange, 1);
    skin.Hull({{2.3, -0.08},
               {2.15, 0.14},
               {1.2, 0.42},
               {0.75, 0.42},
               {0.45, 0.14},
               {-0.45, 0.14},
               {-0.8, 0.42},
               {-1.05, 0.42},
               {-1.2, 0.26},
               {-2.1, 0.34},
               {-2.15, 0},
               {-1.7, -0.2},
               {-0.9, -0.45},
               {0.95, -0.45},
               {1.8, -0.22}});
    // A heavy skid plate keeps the front wheels down.
    plan.Body("PlateArmour", {1.2f, -0.3f})
        .Shape({{-1.9, -0.08},
                {-1.8, -0.24},
                {-0.2, -0.24},
                {1.05, 0},
                {1.25, 0.26},
                {1.05, 0.26},
                {0.2, 0.1},
                {-0.3, -0.08}})
        .SeeThrough();
    plan.Body("Flames", {0.1f, -0.1f}).Size(1.05f).SeeThrough();
    plan.Body("PlateRound", {2.08f, 0.22f}).Size(0.11f).Paint(Color::Hex(0xfff0b8));
}

void DesignBuggy(BuildPlan& plan) {
    // Keeps references to the planned parts, so the later Connect calls work on the very parts
    // placed here.
    const PowerPlant plant{.engine = plan.Body("CarEngine", {-1.4f, 0.42f}),
                           .tank = plan.Body("FuelTankSmall", {1.2f, 0.02f}),
                           .pump = plan.Body("FuelPump", {0.6f, -0.26f}),
                           .oilTank = plan.Body("OilTank", {-0.72f, 0.12f}),
                           .oilFilter = plan.Body("OilFilter", {-0.76f, -0.26f}),
                           .battery = plan.Body("Battery", {1.85f, 0}),
                           .starter = plan.Body("Starter", {-1.8f, 0.02f})};
    PlannedPart& fan = plan.Body("CoolingFan", {-0.7f, 0.64f});
    plan.Body("Pilot", {0.02f, 0.5f});
    PlannedPart& lever = plan.Body("ControlWheel", {0.42f, 0.05f}).Size(0.8f);
    PlannedPart& generator = plan.Body("Generator", {-1.15f, -0.12f});

    Dashboard dashboard(plan, "Driving");
    Rack rack(plan, {-0.5f, -0.13f}, 4);
    const Dashboard::EngineControls controls = ConnectPowerPlant(plan, dashboard, plant);
    // The range starts at idleGas, so a slider at 0 still leaves the engine running.
    ConnectThrottle(plan, rack, controls.throttle, plant.engine, {idleGas, 1});
    ConnectFan(plan, fan, plant, controls.ignition);
    AddInstruments(plan, dashboard, rack, 28);

    // The wheels run free at idle, or the buggy would never stand still.
    PlannedPart& clutch = rack.Comparator({"Clutch", supplyColumn, steeringTop + 2}, 0.03f, 1, 0);
    // Reads the slider and not the engine's gas, which would still be at idle with the slider
    // down. Above 0.03 the clutch gets 1, otherwise 0.
    plan.Wire(controls.throttle, "Value", clutch, "Value");
    // The switches come back in the order of their captions, so 0 is REVERSE and 1 is BRAKE. There
    // is no stick on this dashboard, so their card sits at the bottom edge.
    const std::vector<PlannedPart*> switches = dashboard.AddSwitches({"REVERSE", "BRAKE"});
    const PlannedPart& brake = Pin(*switches[1], {"Brake", supplyColumn, steeringTop - 1.6f});
    const PlannedPart& forwards = Pin(*switches[0], {"Reverse", supplyColumn, steeringTop - 3.2f});
    // The wire means forwards while the caption says REVERSE, so the switch's output is turned
    // round.
    forwards.Settings<NodeToggleSwitchData>().Flip = true;
    // The lever takes the same signal as the wheels' direction, so what the driver holds agrees
    // with how they turn.
    plan.Wire(forwards, "Value", Pin(lever, {"Gear lever", engineColumn, steeringTop - 4.4f}), "Value");

    Dress(plan);
    // Both wheels must get all four signals alike, or one would work against the other when
    // braking or reversing.
    const auto addWheel = [&](float x, const NodeSpot& spot) {
        PlannedPart& wheel = Pin(plan.Body("DrivenWheel", {x, -0.48f}), spot);
        plan.Wire(plant.engine, "Kw", wheel, "Kw");
        plan.Wire(clutch, "Value", wheel, "Clutch");
        plan.Wire(brake, "Value", wheel, "Brake");
        plan.Wire(forwards, "Value", wheel, "Direction");
    };
    addWheel(1.6f, {"Front wheel", driveColumn, steeringTop - 0.8f});
    addWheel(-1.65f, {"Rear wheel", driveColumn, steeringTop - 2.8f});
    ConnectGenerator(plan, generator, plant);

    dashboard.AddHelp({"THROTTLE sets your speed. BRAKE stops you and holds you on a hill.",
                       "REVERSE drives backwards, and Flip turns you round."});
}

}  // namespace

ShippedSave Buggy() {
    return Vehicle("Buggy", "Four-wheel drive and a big engine. Take it up the hills.", DesignBuggy);
}

}  // namespace vorlis
