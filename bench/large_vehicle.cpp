/*
 * Builds the freighter that the benchmarks share and saves it under a name made from its size.
 * Freighter's constructor fills a BuildPlan in stages, and the helpers count parts, controls,
 * nodes and links as they go. The earlier stages place working machinery and collect its outputs
 * in `readings`. The later ones wire more chips to those outputs and add plates and trim until the
 * totals are exact. SaveLargeVehicle checks these totals before it saves, so a change to one stage
 * must leave room for the stages that fill up the rest.
 */
#include "large_vehicle.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "authoring/library/build_plan.h"
#include "content/templates/paint.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "measure.h"
#include "nodes/controls/simple_slider_node.h"
#include "nodes/controls/toggle_switch_node.h"
#include "nodes/logic/logical_clamp_node.h"
#include "nodes/logic/logical_more_than_node.h"
#include "nodes/logic/logical_value_node.h"
#include "support/world_rig.h"

namespace vorlis {
namespace {

// In every thousand parts.
constexpr int plates = 500;
constexpr int nodes = 300;
constexpr int links = 400;
// A control takes three of these, with its plate and caption, so a thousand parts have 20
// controls.
constexpr int panelParts = 60;
constexpr int engines = 8;
constexpr int wings = 6;
constexpr int ailerons = 8;
constexpr int wheels = 4;
// Has to divide the number of plates: 500 of them make 50 columns of 10.
constexpr int plateRows = 10;

/// Of the hull of a thousand parts, which about fills the width of the world's first view.
constexpr Vector2 hullSize{22, 4.5f};

// The top of the first column. A column ends once it passes the same distance below zero.
constexpr Vector2 firstNodePlace{-25, 14};

/// An output to link from.
struct Source {
    // Points at a part held by the plan, and is still used after more parts are added, so the plan
    // must not move its parts as it grows.
    const PlannedPart* part = nullptr;
    std::string_view port = "Value";
};

class Freighter {
public:
    // The order matters. The power plants need the switch and the lever, the instruments need the
    // readings that the power plants and the height keeper leave, and AddLogic must come after the
    // other stages that add nodes or links, because it fills up what is left. AddTrim does the
    // same for parts and so comes last.
    explicit Freighter(int thousands) : thousands(thousands) {
        AddControls();
        for (int index = 0; index < engines * thousands; ++index) AddPowerPlant(index);
        AddAirframe(AddHeightKeeper());
        AddInstruments();
        AddLogic();
        AddHull();
        AddTrim();
    }

    AircraftBuildData Build() const { return plan.Build(); }

private:
    /// `along` runs from -1 at the tail to 1 at the nose, and `up` from -1 at the keel to 1 at the roof.
    Vector2 OnHull(float along, float up) const {
        // Both ramps are meant to run from 0 to 1. At the tail the height shrinks to 0.25 around a
        // middle of 0.55, so the hull spans 0.3 to 0.8 there. At the nose it shrinks to 0.3 around
        // -0.3, which spans -0.6 to 0.
        const float tail = InverseLerp(-0.35f, -1.0f, along);
        const float nose = InverseLerp(0.7f, 1.0f, along);
        const float height = 1 - 0.75f * tail - 0.7f * nose * nose;
        const float middle = 0.55f * tail - 0.3f * nose * nose;
        // Scaling both sides by the square root makes the area grow with the parts, so that they
        // lie equally dense at each size.
        return Vector2(along, middle + up * height) * hullSize / 2.0f * std::sqrt(static_cast<float>(thousands));
    }

    Vector2 Anywhere() { return OnHull(random.Range(-0.7f, 0.8f), random.Range(-0.75f, 0.75f)); }

    PlannedPart& Machine(std::string_view name, Vector2 at) {
        // Piston engines and gates are given the taller space in the node window.
        return PinNode(Body(name, at), name == "PistonEngine" || name.starts_with("Gate"));
    }

    /// Fills the node window column by column, so closely that its widest view holds a thousand parts' nodes.
    PlannedPart& PinNode(PlannedPart& part, bool isTall = false) {
        ++nodeCount;
        part.NodeAt(nodePlace);
        // From 14 down in steps of 2.4, twelve short nodes fit. The next place would be -14.8,
        // which is past -14, so a new column starts.
        nodePlace.y -= isTall ? 4.4f : 2.4f;
        if (nodePlace.y < -firstNodePlace.y) nodePlace = {nodePlace.x + 1.9f, firstNodePlace.y};
        return part;
    }

    PlannedPart& Body(std::string_view name, Vector2 at) {
        ++bodyCount;
        return plan.Body(name, at);
    }

    /// Stands the panel's parts in threes along the bottom of the screen: a plate, a caption and the control.
    PlannedPart& Control(std::string_view name) {
        // For a thousand parts there are 10 columns, each 1.45 wide. Place 0 stands at x = 1.45 *
        // 0.5 - 7.25 = -6.525 in the upper row, and place 10 right below it.
        const int place = controlCount++;
        const int columns = panelParts * thousands / 6;
        const float width = 14.5f / static_cast<float>(columns);
        const Vector2 at(width * (static_cast<float>(place % columns) + 0.5f) - 7.25f, place < columns ? -2.5f : -3.6f);
        const auto add = [&](std::string_view part, Vector2 offset) -> PlannedPart& {
            return plan.Panel(part, at + offset).Anchor(2).InWindowPart("Flight", paint::red);
        };
        add("PanelPlate", {}).Size({width / 2.05f, 0.88f});
        add("Caption", {0, -0.43f}).Say(fmt::format("UNIT {}", place + 1));
        // The control alone has a node. Its plate and caption count as parts but not as nodes.
        return PinNode(add(name, {0, 0.1f}).Size(0.6f));
    }

    void Wire(const Source& from, PlannedPart& to, std::string_view input) {
        // Links are added through here so that AddLogic knows how many are still missing.
        ++linkCount;
        plan.Wire(*from.part, from.port, to, input);
    }

    Source Constant(float value) {
        PlannedPart& chip = Machine("Constant", Anywhere());
        chip.Settings<LogicalValueNodeData>().value = value;
        return {&chip};
    }

    // Costs one node and two links, which AddLogic relies on.
    Source Chip(std::string_view name, const Source& first, const Source& second) {
        PlannedPart& chip = Machine(name, Anywhere());
        Wire(first, chip, "Value A");
        Wire(second, chip, "Value B");
        return {&chip, "Value C"};
    }

    void AddControls() {
        PlannedPart& toggle = Control("Switch");
        // On from the start, so that the engines run without anyone touching the panel.
        toggle.Settings<NodeToggleSwitchData>().StartSwitchPosition = true;
        masterSwitch = {&toggle};
        PlannedPart& lever = Control("Slider");
        lever.Settings<SimpleSliderData>().StartValue = 0.85f;
        throttle = {&lever};
    }

    void AddPowerPlant(int index) {
        // Spreads the engines from -0.5 towards the nose, by turns below and above the middle.
        // With eight of them, number 7 stands at -0.5 + 1.25 * 7 / 8, about 0.59.
        const Vector2 at = OnHull(-0.5f + 1.25f * static_cast<float>(index) / static_cast<float>(engines * thousands),
                                  index % 2 ? 0.45f : -0.45f);
        PlannedPart& tank = Machine("FuelTankSmall", at + Vector2(-1.8f, 0));
        PlannedPart& pump = Machine("FuelPump", at + Vector2(-1, -0.3f));
        PlannedPart& battery = Machine("Battery", at + Vector2(-1, 0.3f));
        PlannedPart& oilTank = Machine("OilTank", at + Vector2(-0.5f, 0.6f));
        PlannedPart& filter = Machine("OilFilter", at + Vector2(0, 0.6f));
        PlannedPart& radiator = Machine("Radiator", at + Vector2(0.3f, -0.6f));
        PlannedPart& starter = Machine("Starter", at + Vector2(-0.5f, -0.5f));
        PlannedPart& engine = Machine("PistonEngine", at);
        PlannedPart& propeller = Machine("Propeller", at + Vector2(0.8f, 0));
        // Sends 1 to the starter while the engine turns slower than 1,000 RPM and 0 once it is
        // faster, so the starter lets go by itself and comes back if the engine stalls.
        PlannedPart& stalled = Machine("Comparator", at + Vector2(0.5f, 0.6f));
        auto& rule = stalled.Settings<LogicalMoreThanNodeData>();
        rule.value = 1000;
        rule.moreThen = true;
        rule.valueTrue = 0;
        rule.valueFalse = 1;

        Wire({&tank, "Fuel Wire"}, pump, "Fuel Wire");
        Wire({&battery, "Electricity"}, pump, "Electricity");
        Wire(masterSwitch, pump, "Active");
        Wire({&oilTank, "Oil Wire"}, filter, "Oil Wire");
        Wire({&battery, "Electricity"}, starter, "Electricity");
        Wire({&engine, "RPM"}, stalled, "Value");
        Wire({&stalled}, starter, "Active");
        Wire({&pump, "Fuel"}, engine, "Fuel");
        Wire({&filter, "Oil"}, engine, "Oil");
        Wire({&radiator, "Colling"}, engine, "Colling");
        Wire({&starter, "Kw"}, engine, "Starter");
        Wire(masterSwitch, engine, "Work Value");
        Wire(throttle, engine, "Gas Value");
        Wire({&engine, "Kw"}, propeller, "Engine kW");
        Wire(masterSwitch, propeller, "Pitch");
        // Three readings for each engine make 24 in a thousand parts, enough to feed the
        // instruments.
        readings.insert(readings.end(), {{&engine, "RPM"}, {&engine, "Temperature"}, {&tank, "Fuel"}});
    }

    /// Points the nose up in proportion to the height that is lacking.
    Source AddHeightKeeper() {
        const Source altimeter{&Machine("Altimeter", Anywhere()), "Height Meters"};
        // The missing height times 0.01, held within 0.2 by the clamp: 10 too low asks for 0.1,
        // and from 20 too low it stays at 0.2.
        const Source climb = Chip("Multiply", Chip("Subtract", Constant(cruisingHeight), altimeter), Constant(0.01f));
        PlannedPart& limit = Machine("Clamp", Anywhere());
        limit.Settings<LogicalClampNodeData>().minValue = -0.2f;
        limit.Settings<LogicalClampNodeData>().maxValue = 0.2f;
        Wire(climb, limit, "Value");

        PlannedPart& autopilot = Machine("Autopilot", Anywhere());
        Wire(masterSwitch, autopilot, "Joystick X");
        Wire({&limit}, autopilot, "Joystick Y");
        readings.push_back(altimeter);
        return {&autopilot, "Roll"};
    }

    void AddAirframe(const Source& roll) {
        const auto share = [this](int index, int count) {
            // Runs from 0 for the first to 1 for the last, so there must be at least two. Six
            // wings get 0, 0.2, 0.4 and so on up to 1.
            return static_cast<float>(index) / static_cast<float>(count * thousands - 1);
        };
        for (int index = 0; index < wings * thousands; ++index) {
            Body("WingLarge", OnHull(-0.3f + 0.8f * share(index, wings), 0)).Turn(3);
        }
        for (int index = 0; index < ailerons * thousands; ++index) {
            Wire(roll, Machine("Aileron", OnHull(-1, 2 * share(index, ailerons) - 1)), "Roll");
        }
        for (int index = 0; index < wheels * thousands; ++index) {
            Machine("GearFixed", OnHull(-0.3f + share(index, wheels), -1) - Vector2(0, 0.7f));
        }
    }

    void AddInstruments() {
        constexpr std::array names{"Gauge", "Readout", "GaugeRedBand", "Lamp"};
        // Two controls exist already, so a thousand parts get 18 instruments. They take the first
        // 18 of 25 readings, which keeps the index in range.
        for (std::size_t index = 0; controlCount < panelParts * thousands / 3; ++index) {
            Wire(readings[index], Control(names[index % names.size()]), "Value");
        }
    }

    /// Chips that work on the engines' readings and on one another, until there are nodes and links enough.
    void AddLogic() {
        constexpr std::array names{"Add", "GateAnd", "Subtract", "GateOr", "Divide", "GateXor"};
        // Draws from the newest readings, so the chips come to work on one another's results. It
        // needs more than a dozen readings to be there already.
        const auto recent = [this] { return readings[readings.size() - 1 - random.Range(0, 12)]; };
        // Each pass adds one node, so the count must start at or below its target to land on zero.
        while (const int nodesLeft = nodes * thousands - nodeCount) {
            const int linksLeft = links * thousands - linkCount;
            // Each node still to come needs at least one link, and a chip with two inputs uses up
            // one of the spare ones. A thousand parts arrive here with 181 nodes and 247 links
            // left, which gives 247 - 181 = 66 chips with two inputs and then 115 with one.
            if (linksLeft > nodesLeft) {
                // Drawn in a statement of its own, because the order in which arguments are
                // evaluated is not fixed.
                const Source first = recent();
                readings.push_back(Chip(names[nodeCount % names.size()], first, recent()));
            } else {
                PlannedPart& chip = Machine("Abs", Anywhere());
                Wire(recent(), chip, "Value");
                readings.push_back({&chip});
            }
        }
    }

    /// Plates of four to six corners that lap over their neighbours, all textured and some with a second layer.
    void AddHull() {
        constexpr std::array textures{"panels", "rivets", "corrugated"};
        constexpr float lap = 0.1f;
        const int columns = plates * thousands / plateRows;
        for (int index = 0; index < plates * thousands; ++index) {
            const int row = index % plateRows;
            // Turns a place within a plate's cell into a point on the hull, with rows counted from
            // the keel and columns from the tail. Plate 123 is in row 3 of column 12, so its lower
            // left, before the lap, is at along = 12 * 2 / 50 - 1 = -0.52 and up = 3 * 2 / 10 - 1
            // = -0.4.
            const auto corner = [&, column = index / plateRows](float right, float up) {
                return Point2(OnHull((static_cast<float>(column) + right) * 2 / static_cast<float>(columns) - 1,
                                     (static_cast<float>(row) + up) * 2 / plateRows - 1));
            };
            std::vector outline{corner(-lap, 1 + lap), corner(-lap, -lap), corner(1 + lap, -lap)};
            // The remainder picks the shape: 0 gives four corners, 1 adds one on the right edge,
            // and 2 adds another on the top. The corners are pushed in order around the outline.
            if (index % 3 > 0) outline.push_back(corner(1 + 2 * lap, 0.5f));
            outline.push_back(corner(1 + lap, 1 + lap));
            if (index % 3 > 1) outline.push_back(corner(0.5f, 1));

            const Color color = row < 3 ? paint::metal : paint::cream;
            PlannedPart& plate = plan.Plate(outline, color).Cover(textures[row % textures.size()], color).SeeThrough();
            if (row == 3 || row == 4) plate.Cover("stripes", paint::red, 1);
            // Plates do not pass through Body, so they are counted here.
            ++bodyCount;
        }
    }

    void AddTrim() {
        constexpr std::array names{"Roundel", "Star", "Stripe", "Insignia"};
        Body("Cockpit", OnHull(0.85f, 0.6f));
        Body("FinSwept", OnHull(-0.9f, 1) + Vector2(0, 1.4f)).Size(2);
        // The panel has 60 of each thousand, which leaves 940 for the body. Plates, machines,
        // wings, cockpit and fin come to 788, so 152 decorations fill the rest.
        while (bodyCount < (1000 - panelParts) * thousands)
            Body(names[bodyCount % names.size()], Anywhere()).Size(0.5f);
    }

    int thousands = 0;
    BuildPlan plan;
    // A fixed seed, so that places and wiring are drawn from the same sequence in each run.
    Random random{1};
    Source masterSwitch;
    Source throttle;
    std::vector<Source> readings;
    Vector2 nodePlace = firstNodePlace;
    int bodyCount = 0;
    int controlCount = 0;
    int nodeCount = 0;
    int linkCount = 0;
};

}  // namespace

std::string SaveLargeVehicle(int thousands) {
    const AircraftBuildData build = Freighter(thousands).Build();
    // The stages fill up to these totals but cannot take anything away, so one that adds too much
    // is caught here, before the save is written.
    Expect(std::ssize(build.DetailsBody) + std::ssize(build.DetailsUi) == 1000 * thousands &&
               std::ssize(build.NodesBody) + std::ssize(build.NodesUi) == nodes * thousands &&
               std::ssize(build.Connections) == links * thousands,
           "the large vehicle to have its parts, nodes and links");
    // The size is part of the name, so the saves of 1,000 and 2,000 parts do not replace each
    // other.
    std::string name = fmt::format("Freighter {}", thousands);
    WorldRig::SaveBuild(name, build);
    return name;
}

}  // namespace vorlis
