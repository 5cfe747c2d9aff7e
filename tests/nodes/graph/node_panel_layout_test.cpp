/*
 * Compares the panels of the catalogue's nodes with a one-line picture of their blocks. LayoutOf
 * walks a panel and joins what Describe says of each block, and Matches turns the row from the
 * table into a regular expression and tests the picture against it. The first test does this for
 * the parts from PartsWithNodes and then checks how a stored name comes back. The second writes
 * known numbers into the fields of some nodes and checks that each turns up at its own place in
 * the description.
 */
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/records/number_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "nodes/engines/engine_node.h"
#include "nodes/engines/engine_starter_node.h"
#include "nodes/engines/reactive_engine_node.h"
#include "nodes/power/fuel_generator_node.h"
#include "nodes/power/generator_node.h"
#include "nodes/rotors/screw_node.h"
#include "nodes/supply/fuel_pump.h"
#include "support/node_window_rig.h"

namespace vorlis {
namespace {

// Both figure strings have to stand above layouts: variables of one file are initialised from top
// to bottom, and the table joins these into its rows as it is built. Their quotes match those that
// Describe puts round a description.
const std::string shaftEngineFigures =
    "'Max Kw: #\nFuel Cons: #L/min\nColling Cons: #\nStarter Kw: #\nMax RPM: #\nMax Temp: # C'";
const std::string screwFigures = "'Max RPM: #\nMax kW Engine: #\nMax Lift Force: #H'";

/// The blocks below the title, for each class of node. `<` is an input and `>` an output, `-` a line, `#` a number
/// that the part's template decides; a setting is followed by its start value, and a description is quoted.
const std::map<std::string, std::string> layouts{
    {"ButtonNode", "> Flip Value[off]"},
    {"ToggleSwitchNode", "> Flip Value[off] Start Switch Position[off]"},
    {"SimpleSliderNode", "> Start Value[slider 0] Flip Value[off]"},
    {"SimpleJoystickNode", "> > Sprung[on] 'X: 0-1\nY: 0-1'"},
    {"BulbNode", "< Activity Threshold[slider 0.5] Multiplier[1] More Than[on]"},
    {"LEDdisplayNode", "< < Multiplier[1] Use Lable[off] [Lable:] Use Active[off]"},
    {"RoundIndicatorNode",
     "< Start Degree[#] Final Degree[#] Clockwise[on] Smooth Movement[off] Multiplier[1] - Approximate Value[1] "
     "Calculate Multiplier 'Standard sensitivity\nvalue from 0 to 1'"},
    {"EleronNode", "< > Angle[slider 1] Angle: 45"},
    {"FlapNode", "< >"},
    {"CarWhellNode", "< < < < >"},
    {"SimpleAnimChassisNode", "< < >"},
    {"SimpleChassisNode", "< >"},
    {"LogicalValueNode", "Value[1] > >"},
    {"LogicalAbsNode", "< > > '| 1 | = 1\n| -1 | = 1'"},
    {"LogicalClampNode", "< Min Value[0] Max Value[1] > - > 'Min <= Input <= Max'"},
    {"LogicalLerpNode", "< Value Min[0] Value Max[1] A[5] B[10] > > 'Normalization\nMin => A\nMax => B'"},
    {"LogicalMoreThanNode", "< More Then[on] Value[0.5] True Value[1] False Value[0] - > >"},
    {"LogicalifElseNode", "< Range Min[0.5] Range Max[1] < < - > > 'If Status:\nTrue: A -> C\nFalse: B -> C'"},
    {"LogicalCounterNode",
     "< < < Start Value[0] Step[1] Use Min Value[off] Min Value[-10] Use Max Value[off] Max Value[10] > >"},
    {"LogicalNode",
     "< Range Min[1] Range Max[1] < Range Min[1] Range Max[1] > - > Value True[1] Value False[0] - Indication[on] "
     "'A B C\n0 0 #\n~0 1 #\n1 0 #\n1 1 #'"},
    {"MathNode",
     "< Use Custom Value[off] Custom Value[1] < Use Custom Value[off] Custom Value[1] > - > 'A ~ B = C\n# ~ # = #'"},
    {"EngineNode", "< < < < < < > > > > > " + shaftEngineFigures},
    {"CarEngineNode", "< < < < < < > > > > > " + shaftEngineFigures},
    {"EngineStarterNode", "< < > > > 'Max Kw: #\nTime To Max Kw: #/s\nElectricity: #Ah/s'"},
    {"ReactiveEngineNode",
     "< < < < < < > > > > > 'Fuel Cons: #L/min\nColling Cons: #\nStarter Kw: #\nMax RPM: #\nMax Force: #H\nMax Temp: # "
     "C'"},
    {"TurboshaftEngine", "< < < < < < < > > > > > > > > " + shaftEngineFigures},
    {"HelicopterEngineReducerNode", "< < < > > > 'A + B = C'"},
    {"SimpleHeliScrewHelpNode", "< > Direction Left[on]"},
    {"AirplanePropellerNode", "< < > > " + screwFigures},
    {"ScrewPhysicsNode", "< < < > > > " + screwFigures},
    {"FuelPump", "< < < > > 'Electricity: #Ah/s\nPumping: #L/s'"},
    {"FuelTankConnectorNode", "< < < < < < < < > >"},
    {"FuelTankNode", "> > > > Leakage Indicator Threshold[slider 0.8] 'Capacity: #L'"},
    {"OilFilterNode", "< > >"},
    {"OilTanckNode", "> > > > Leakage Indicator Threshold[slider 0.8] 'Capacity: #L'"},
    {"CoolingNode", "> > 'Cooling Capacity: #'"},
    {"OilCoolingNode", "< > > 'Cooling Capacity: #'"},
    {"ElectricityCoolingNode", "< < > > 'Cooling Capacity: #'"},
    {"BatteryNode", "< > > > 'Acaum Capacity:\n#/Ah'"},
    {"FuelGeneratorNode", "< < < > > > 'Generated: # Ah\nFuel Cons: #L/min\n'"},
    {"GeneratorNode", "< < > > > 'Required Kw: #\nGenerated: # Ah'"},
    {"AirplaneAutoPilotNode", "< < > > 'Doesn't work for\nhelicopters'"},
    {"DecorativeControlWheelNode", "< > Flip Value[off]"},
    {"DegreeMeterNode", "> > Flip Value[on] 'Output in degrees\n0 - 360'"},
    {"SimpleAltimeterNode", "> >"},
    {"SimpleVariometerNode", "> > 'When up + m/s\nWhen down - m/sec'"},
    {"SpeedTrackerNode", "> > km/h | m/s[on] 'Speed: km/h'"},
};

/// The classes whose stored name comes back with the node's order after it.
const std::set<std::string> numberedTitles{
    "LEDdisplayNode",      "LogicalValueNode",           "LogicalAbsNode",      "LogicalClampNode", "LogicalLerpNode",
    "LogicalMoreThanNode", "LogicalifElseNode",          "LogicalCounterNode",  "MathNode",         "FuelGeneratorNode",
    "GeneratorNode",       "DecorativeControlWheelNode", "SimpleVariometerNode"};

std::string Describe(const Object& block) {
    if (block.name == "Input") return "<";
    if (block.name == "Output") return ">";
    if (block.name == "Line") return "-";
    if (block.name == "Description") return "'" + block.GetInChildren<Text>()->GetText() + "'";
    if (block.name == "Input Field") return "[" + block.GetInChildren<InputField>()->GetText() + "]";
    if (block.name == "Name" || block.name == "Button") return block.GetInChildren<Text>()->GetText();

    const std::string header = block.Child(2).Require<Text>().GetText();
    const Object& widget = block.Child(3);
    if (const auto* toggle = widget.Get<Toggle>()) return header + (toggle->IsOn() ? "[on]" : "[off]");
    if (const auto* slider = widget.Get<Slider>()) return header + "[slider " + FormatNumber(slider->Value()) + "]";
    // Toggle and slider are tried with Get, whose result may be null. Require is kept for the last
    // kind, as a setting must have one of the three.
    return header + "[" + widget.Require<InputField>().GetText() + "]";
}

std::string LayoutOf(const Object& panel) {
    constexpr std::size_t colourAndTitle = 2;
    const Object& blocks = panel.Child(0);
    // This block is read without a check, so a panel needs at least one below its title. It is
    // handled ahead of the loop so that no space leads the text.
    std::string layout = Describe(blocks.Child(colourAndTitle));
    for (std::size_t i = colourAndTitle + 1; i < blocks.Children().size(); ++i)
        layout += " " + Describe(blocks.Child(i));
    return layout;
}

/// A `#` takes at most three decimals, so that no panel shows the rounding error of a change of unit.
/// A `~` takes any one character or none.
bool Matches(const std::string& layout, std::string_view expected) {
    std::string pattern;
    for (const char c : expected) {
        if (c == '#') {
            // 12, -0.5 and 3.125 fit, while 0.3000001 does not.
            pattern += R"(-?\d+(\.\d{1,3})?)";
        } else if (c == '~') {
            // Being optional, it lets ~0 stand for a plain 0 as well as for a 0 with one character
            // before it.
            pattern += ".?";
        } else {
            // Every other character goes in as a hex escape, [ as \x5b and a line break as \x0a,
            // so that the brackets, bars and dots of the table are taken literally. The escape has
            // exactly two digits, so the table has to stay in ASCII.
            pattern += fmt::format("\\x{:02x}", static_cast<int>(c));
        }
    }
    // The whole text has to fit, so an extra block at either end fails too.
    return std::regex_match(layout, std::regex(pattern));
}

TEST(NodePanelLayouts, HaveTheirBlocksInOrderAndRestoreTheirTitles) {
    NodeWindowRig rig;
    for (const std::string& part : PartsWithNodes(rig.driver)) {
        Node& node = rig.Add(part, 7);
        rig.Sync();
        const std::string& type = RecordClassName(typeid(node));
        ASSERT_TRUE(layouts.contains(type)) << type << " needs a row in the table";
        EXPECT_PRED2(Matches, LayoutOf(rig.PanelOf(node)), layouts.at(type)) << part;

        // A plain NodeData has only the common fields, so this concerns the name and no settings.
        // The 7 in "Left 7" is the order passed to Add.
        NodeData record;
        record.nodeName = "Left";
        node.SetNodeDataUi(record);
        EXPECT_EQ(node.GetCurrentNodeName(), numberedTitles.contains(type) ? "Left 7" : "Left") << part;
    }
}

TEST(NodePanelLayouts, PutEachFigureOfADescriptionInItsPlace) {
    NodeWindowRig rig;
    // Sync comes first, so the text is read after the fields were set. The last text of the panel
    // is taken as the description, and each run of non-digits becomes one space: "Electricity:
    // 1Ah/s" and "Pumping: 2L/s" on two lines give " 1 2 ". A decimal point would split a figure
    // in two, so the figures must be whole.
    const auto figuresOf = [&](const Node& node) {
        rig.Sync();
        const std::string text = rig.PanelOf(node).GetAllInChildren<Text>().back()->GetText();
        return std::regex_replace(text, std::regex(R"(\D+)"), " ");
    };
    // Sets the fields to 1, 2, 3 and so on in the order listed, which is the order of the figures
    // in the text, so two swapped figures change the result.
    const auto number = [](std::initializer_list<float*> figures) {
        float next = 0;
        for (float* figure : figures) *figure = ++next;
    };

    // A cast to a reference throws std::bad_cast if the part carries another class, so no null
    // check is needed here or below.
    auto& piston = dynamic_cast<EngineNode&>(rig.Add("PistonEngine", 1));
    number({&piston.maxEngineKw, &piston.fuelConsumption, &piston.coolingConsumption, &piston.starterRpmForStart,
            &piston.maxRPM, &piston.maxTemperature});
    // Fuel consumption is set to 2 and shown per minute, 2 * 60 = 120; the other figures appear as
    // stored.
    EXPECT_EQ(figuresOf(piston), " 1 120 3 4 5 6 ");

    auto& jet = dynamic_cast<ReactiveEngineNode&>(rig.Add("JetEngine", 2));
    number({&jet.fuelConsumption, &jet.coolingConsumption, &jet.starterRPMForStart, &jet.maxRPM, &jet.maxForceThrust,
            &jet.maxTemperature});
    EXPECT_EQ(figuresOf(jet), " 1 2 3 4 5 6 ");

    auto& starter = dynamic_cast<EngineStarterNode&>(rig.Add("Starter", 3));
    number({&starter.maxKw, &starter.timeToFullKw, &starter.electricityConsumption});
    EXPECT_EQ(figuresOf(starter), " 1 2 3 ");

    auto& screw = dynamic_cast<ScrewNode&>(rig.Add("Propeller", 4));
    number({&screw.maxRPM, &screw.maxEnginePower, &screw.maxLiftForce});
    EXPECT_EQ(figuresOf(screw), " 1 2 3 ");

    auto& pump = dynamic_cast<FuelPump&>(rig.Add("FuelPump", 5));
    number({&pump.electricityConsumption, &pump.pumpingSpeed});
    EXPECT_EQ(figuresOf(pump), " 1 2 ");

    auto& generator = dynamic_cast<GeneratorNode&>(rig.Add("Generator", 6));
    number({&generator.requiredKw, &generator.generatedAh});
    EXPECT_EQ(figuresOf(generator), " 1 2 ");

    auto& fuelGenerator = dynamic_cast<FuelGeneratorNode&>(rig.Add("FuelGenerator", 7));
    number({&fuelGenerator.generatedAh, &fuelGenerator.fuelConsumption});
    // Fuel consumption comes second here, so it is 2 * 60 = 120 again, while generatedAh stays 1.
    EXPECT_EQ(figuresOf(fuelGenerator), " 1 120 ");
}

}  // namespace
}  // namespace vorlis
