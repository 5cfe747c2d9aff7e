/*
 * Holds the catalogue's nodes to what saves and panels rely on. One test turns live nodes into
 * rows of text with ShapeOf and compares them with savedShapes, so a renamed port, a new field or
 * a changed order fails. Two more build the panels and look for missing port rows and cut-off
 * text. Another changes every widget, stores the record as text and loads it into a fresh panel
 * and a world rig. The last feeds the nodes extreme inputs and then wrecks those that have health.
 * PartsWithNodes supplies the parts, and each test builds its own rigs.
 */
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/theme/ui.h"
#include "core/catalogue/resource_loader.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localizators.h"
#include "core/records/json_data_serializer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/utf8.h"
#include "nodes/panels/node_ui_builder_controller.h"
#include "parts/damage/health_system.h"
#include "support/disk.h"
#include "support/node_window_rig.h"

namespace vorlis {
namespace {

// ShapeOf writes the ports in this order, so Input must stay first: the rows of savedShapes list
// inputs before outputs.
constexpr std::array directions{TypePortNodeDirection::Input, TypePortNodeDirection::Output};

/// What saves rely on, for each class of node: "kind | inputs | outputs | record and its own fields".
/// A port's value type follows its header unless it is `Value`.
const std::map<std::string, std::string> savedShapes{
    {"ButtonNode", "Value | | Value | ButtonNodeData Flip"},
    {"ToggleSwitchNode", "Value | | Value | NodeToggleSwitchData Flip StartSwitchPosition"},
    {"SimpleSliderNode", "Value | | Value | SimpleSliderData StartValue FlipValue"},
    {"SimpleJoystickNode", "Value | | X, Y | SimpleJoystickNodeData sprung"},
    {"BulbNode", "Value | Value | | BulbNodeData activityThreshold multiplier moreThan"},
    {"LEDdisplayNode", "Value | Value, Active | | LEDdisplayNodeData MultiplierValue UseStrValue StrValue UseActive"},
    {"RoundIndicatorNode",
     "Value | Value | | NodeRoundIndicatorData StartDegree FinalDegree Clockwise SmoothMovement Multiplier"},
    {"EleronNode", "Active | Roll | Health | EleronNodeData multiplierEleronAngle"},
    {"FlapNode", "Active | Active | Health | FlapNodeData"},
    {"CarWhellNode", "Whell | Kw:Engine, Clutch, Brake, Direction | Health | CarWhellNodeData"},
    {"SimpleAnimChassisNode", "Active | Active, Brake | Health | SimpleAnimChassisData"},
    {"SimpleChassisNode", "Active | Brake | Health | SimpleAnimChassisData"},
    {"LogicalValueNode", "Special | | Health, Value | LogicalValueNodeData value"},
    {"LogicalAbsNode", "Special | Value | Health, Value | LogicalAbsNodeData"},
    {"LogicalClampNode", "Special | Value | Health, Value | LogicalClampNodeData minValue maxValue"},
    {"LogicalLerpNode", "Special | Value | Health, Value | LogicalLerpNodeData inputMin inputMax valueA valueB"},
    {"LogicalMoreThanNode",
     "Special | Value | Health, Value | LogicalMoreThanNodeData moreThen value valueTrue valueFalse"},
    {"LogicalifElseNode",
     "Special | Status, Value A, Value B | Health, Value C | LogicalIfElseNodeData rangeMin rangeMax"},
    {"LogicalCounterNode",
     "Special | Value Plus, Value Minus, Value Reset | Health, Value | LogicalCounterNodeData startValue step "
     "useMaxValue maxValue useMinValue minValue"},
    {"LogicalNode",
     "Special | Value A, Value B | Health, Value C | LogicalNodeData aRangeMin aRangeMax bRangeMin bRangeMax "
     "cValueTrue cValueFalse indication"},
    {"MathNode",
     "Special | Value A, Value B | Health, Value C | MathNodeData useCustomeValueA useCustomeValueB customValueA "
     "customValueB"},
    {"EngineNode",
     "Engine | Fuel:Fuel, Oil:Oil, Colling:Cooling, Starter:Engine, Work Value, Gas Value | Health, Kw:Engine, RPM, "
     "Temperature, Fire | SimpleEngineData"},
    {"CarEngineNode",
     "Engine | Fuel:Fuel, Oil:Oil, Colling:Cooling, Starter:Engine, Work Value, Gas Value | Health, Kw:Engine, RPM, "
     "Temperature, Fire | SimpleEngineData"},
    {"EngineStarterNode",
     "Starter | Electricity:Battery, Active | Health, Kw:Engine, Kw Value | EngineStarterNodeData"},
    {"ReactiveEngineNode",
     "Engine | Fuel:Fuel, Oil:Oil, Starter:Engine, Work Value, Gas Value, Boost Value | Health, Work, RPM, "
     "Temperature, Fire | ReactiveEngineNodeData"},
    {"TurboshaftEngine",
     "Engine | Fuel:Fuel, Oil:Oil, Colling:Cooling, Starter:Engine, Work Value, Gas Value, Compressor Pitch | Health, "
     "Kw:Engine, RPM, Temperature, Fire, Air Inflation, Kw Value, Work | TurboshaftEngineData"},
    {"HelicopterEngineReducerNode",
     "Reducer | Engine A:Engine, Engine B:Engine, Oil:Oil | Health, Engine C:Engine, Engine Kw | "
     "HelicopterEngineReducerNodeData"},
    {"SimpleHeliScrewHelpNode",
     "HelpScrew | Turnovers:HelpScrew | Health | SimpleHeliScrewHelpNodeData directionRight"},
    {"AirplanePropellerNode", "Screw | Engine kW:Engine, Pitch | Health, RPM | AirplanePropellerNodeData"},
    {"ScrewPhysicsNode",
     "Screw | Engine kW:Engine, Pitch, Roll | Health, Turnovers:HelpScrew, RPM | ScrewPhysicsNodeData"},
    {"FuelPump", "Fuel | Fuel Wire:FuelWire, Electricity:Battery, Active | Health, Fuel:Fuel | FuelPumpData"},
    {"FuelTankConnectorNode",
     "FuelWireConnector | Fuel Wire:FuelWire, Fuel Wire:FuelWire, Fuel Wire:FuelWire, Fuel Wire:FuelWire, Fuel "
     "Wire:FuelWire, Fuel Wire:FuelWire, Fuel Wire:FuelWire, Fuel Wire:FuelWire | Health, Fuel Wire:FuelWire | "
     "FuelTankConnectorNodeData"},
    {"FuelTankNode",
     "FuelWire | | Health, Fuel Wire:FuelWire, Leakage, Fuel | FuelTankNodeData leakageIndicatorThreshold"},
    {"OilFilterNode", "Oil | Oil Wire:OilWire | Health, Oil:Oil | OilFilterNodeData"},
    {"OilTanckNode",
     "OilWire | | Health, Oil Wire:OilWire, Leakage, Pressure | OilTanckNodeData leakageIndicatorThreshold"},
    {"CoolingNode", "Cooling | | Health, Colling:Cooling | CoolingNodeData"},
    {"OilCoolingNode", "Cooling | Oil:Oil | Health, Colling:Cooling | OilCoolingNodeData"},
    {"ElectricityCoolingNode",
     "Cooling | Electricity:Battery, Active | Health, Colling:Cooling | ElectricityCoolingNodeData"},
    {"BatteryNode", "Battery | Generator:Generator | Health, Electricity:Battery, Capacity | BatteryNodeData"},
    {"FuelGeneratorNode",
     "Generator | Fuel Wire:FuelWire, Active, Gas | Health, Ah:Generator, Ah Value | FuelGeneratorNodeData"},
    {"GeneratorNode", "Generator | Kw:Engine, Active | Health, Ah:Generator, Ah Value | GeneratorNodeData"},
    {"AirplaneAutoPilotNode", "Special | Joystick X, Joystick Y | Health, Roll | AirplaneAutoPilotNodeData"},
    {"DecorativeControlWheelNode", "Value | Value | Health | DecorativeControlWheelNodeData flipValue"},
    {"DegreeMeterNode", "Value | | Health, Angle | DegreeMeterNodeData flipValue"},
    {"SimpleAltimeterNode", "Value | | Health, Height Meters | SimpleAltimeterNodeData"},
    {"SimpleVariometerNode", "Value | | Health, Value | SimpleVariometerNodeData"},
    {"SpeedTrackerNode", "Value | | Health, Speed | SpeedTrackerNodeData kmh"},
};

// The argument is a reference to the base class, yet the text holds the derived record's fields
// too, and ShapeOf counts on that.
std::string TextOf(const NodeData& record) {
    return JsonDataSerializer::SerializeToJsonString(record);
}

/// The lines of the stored text that come after the fields common to all nodes.
std::vector<std::string> SettingLines(const NodeData& record) {
    const std::string text = TextOf(record);
    // The inner find locates the nodeName key, the outer one the end of its line, and the + 1
    // steps to the next line. nodeName therefore has to stay the last of the common fields. Were
    // the key absent, npos + 1 would wrap to 0 and the common fields would come back as settings.
    std::istringstream rest(text.substr(text.find('\n', text.find("\"nodeName\"")) + 1));
    std::vector<std::string> lines;
    // A line that is just the closing brace ends the list, so a record without fields of its own,
    // such as FlapNodeData, gives an empty vector.
    for (std::string line; std::getline(rest, line) && line != "}";) lines.push_back(line);
    return lines;
}

// Builds a row in the form of savedShapes from a live node. For a FlapNode it grows from "Active"
// to "Active | Active", then "Active | Active | Health", and ends in "| FlapNodeData". A direction
// without ports still adds its bar, hence "Value | | Value" for a ButtonNode.
std::string ShapeOf(const Node& node) {
    std::string shape(EnumName(node.Kind()));
    for (const auto direction : directions) {
        shape += " |";
        for (const Port* port : node.Ports(direction)) {
            // Ports are numbered from 0 within each direction, so only the first goes without a
            // comma: the inputs of a LEDdisplayNode give " Value" and ", Active".
            shape += fmt::format("{} {}", port->id > 0 ? "," : "", port->header);
            if (port->type != TypeNode::Value) shape += fmt::format(":{}", EnumName(port->type));
        }
    }
    // The pointer stays in a local for as long as record refers to the object it owns. typeid on
    // the reference yields the derived class, and so a name such as BulbNodeData.
    const std::unique_ptr<NodeData> made = node.GetNodeData();
    const NodeData& record = *made;
    shape += " | " + RecordClassName(typeid(record));
    for (const std::string& line : SettingLines(record)) {
        // Cuts out the key between the first two quotes. Values are ignored, so the table pins the
        // names and order of the settings but not their defaults.
        const std::size_t start = line.find('"') + 1;
        shape += " " + line.substr(start, line.find('"', start) - start);
    }
    return shape;
}

/// Gives every widget of a panel another value than it has.
void ChangeEverySetting(const Object& panel) {
    // Each field gets a number of its own, 21.5, then 22.5 and so on, so two fields that trade
    // places in a save would show. These values and the sliders' 0.375 are exact in binary
    // floating point.
    int number = 20;
    for (Toggle* toggle : panel.GetAllInChildren<Toggle>()) toggle->SetOn(!toggle->IsOn());
    for (Slider* slider : panel.GetAllInChildren<Slider>()) slider->SetValue(0.375f);
    for (InputField* field : panel.GetAllInChildren<InputField>()) field->SetText(fmt::format("{}.5", ++number));
}

TEST(CatalogueNodes, KeepThePortsAndRecordsThatSavesRelyOn) {
    NodeWindowRig rig;
    // Starts with every class in the table and loses each class that is met, so a row without a
    // part fails as well as a part without a row. Erasing a class twice does nothing, which lets
    // several parts share one class.
    std::set<std::string> unused;
    for (const auto& [type, shape] : savedShapes) unused.insert(type);
    for (const std::string& part : PartsWithNodes(rig.driver)) {
        const Node& node = rig.Add(part, 1);
        const std::string& type = RecordClassName(typeid(node));
        // ASSERT ends the test here, because at() below would throw for a class without a row.
        ASSERT_TRUE(savedShapes.contains(type)) << type << " needs a row in the table";
        EXPECT_EQ(ShapeOf(node), savedShapes.at(type)) << part;
        unused.erase(type);
    }
    EXPECT_EQ(unused, std::set<std::string>()) << "no part carries these";
}

TEST(CatalogueNodes, ShowEachPortInItsOwnRowAndCutOffNoText) {
    NodeWindowRig rig;
    for (const std::string& part : PartsWithNodes(rig.driver)) {
        const Node& node = rig.Add(part, 100);
        rig.Sync();
        for (const auto direction : directions) {
            for (const Port* port : node.Ports(direction)) {
                const Button* button = node.GetButtonByData(port->id, direction);
                // A missing button has to end the test, as the next check goes through the
                // pointer. That check looks for the label under the button's parent, so a button
                // and its header must share one row object.
                ASSERT_TRUE(button) << part << ": " << port->header;
                EXPECT_EQ(button->GetObject().Parent()->GetInChildren<Text>()->GetText(), port->header) << part;
            }
        }
        for (const Text* text : rig.PanelOf(node).GetAllInChildren<Text>()) {
            EXPECT_TRUE(text->Fits()) << part << ": " << text->GetText();
        }
    }
}

TEST(CatalogueNodes, HaveTitlesThatFitInRussianToo) {
    NodeWindowRig rig;
    // The language files are written before Init and LoadLanguage run, and the captions subscribe
    // before the switch from English to Russian. The parts are added only after that.
    for (const LanguageFileInfo& file : ResourceLoader::GetLanguageFiles()) {
        PutFile("Assets/Data/Localization/" + file.languageName + ".txt", file.languageData);
    }
    CaptionsOf(rig.driver.GetScene()).SubscribeToLocalization();
    LocalizationManager::Instance().Init(TypePlatform::Editor, LocalizationManager::english);
    LocalizationManager::Instance().LoadLanguage("Russian");
    for (const std::string& part : PartsWithNodes(rig.driver)) {
        const Node& node = rig.Add(part, 100);
        rig.Sync();
        const Text& title = *rig.PanelOf(node).GetInChildren<Text>();
        EXPECT_TRUE(title.Fits()) << title.GetText();
        // Compares characters with UTF-8 bytes. A Cyrillic letter takes two bytes, so six of them
        // are 6 characters in 12 bytes, while a title left in plain ASCII has equal counts and
        // fails.
        EXPECT_LT(CountCharacters(title.GetText()), title.GetText().size()) << title.GetText() << " is not in Cyrillic";
    }
    EXPECT_EQ(rig.driver.LayoutFaults(), std::vector<std::string>());
}

TEST(CatalogueNodes, CarryTheirSettingsFromPanelToTextAndBackToPanelAndWorld) {
    // Lives outside the inner block, because the world rig loads these texts after the window rig
    // is gone.
    std::map<std::string, std::string> saved;
    {
        NodeWindowRig rig;
        for (const std::string& part : PartsWithNodes(rig.driver)) {
            SCOPED_TRACE(part);
            Node& node = rig.Add(part, 1);
            rig.Sync();
            // Taken before any widget is touched. The loop below demands that each line differs
            // afterwards, which shows that each setting has a widget that reaches the record.
            const std::vector<std::string> before = SettingLines(*node.GetNodeData());
            ChangeEverySetting(rig.PanelOf(node));
            rig.PanelOf(node).GetTransform().SetLocalXY({3, -4.5});
            node.SetNodeName("Left");
            const std::vector<std::string> after = SettingLines(*node.GetNodeData());
            for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NE(before[i], after[i]) << "no widget sets it";
            saved[part] = TextOf(*node.GetNodeData());

            const Node& loaded = rig.Add(part, 1);
            // Both sets of panels are emptied first and both are given the record, so the loop
            // need not know which of the two shows the part. The loaded node has the same order,
            // 1, as the saved one.
            rig.Window().bodyPanels.RemoveAllNode();
            rig.Window().uiPanels.RemoveAllNode();
            rig.Sync();
            const std::array records{JsonDataSerializer::DeserializeJson<NodeData>(saved[part])};
            rig.Window().bodyPanels.SetDataForNodes(records);
            rig.Window().uiPanels.SetDataForNodes(records);
            EXPECT_EQ(TextOf(*loaded.GetNodeData()), saved[part]);
        }
    }

    NodeRig world;
    for (const auto& [part, text] : saved) {
        const auto record = JsonDataSerializer::DeserializeJson<NodeData>(text);
        // Only the settings are compared, so the name and the other common fields do not count
        // here, unlike in the panel check above.
        EXPECT_EQ(SettingLines(*world.Add(part, *record).GetNodeData()), SettingLines(*record)) << part;
    }
}

TEST(CatalogueNodes, OutliveInputsThatAreHugeOrNoNumberAndReportBeingWrecked) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    NodeRig rig;
    std::vector<Node*> nodes;
    std::vector<float*> inputs;
    for (const std::string& part : PartsWithNodes(rig.driver)) {
        // The position is worked out before the vector grows, so the nodes stand at x = 0, 6, 12
        // and so on.
        Node& node = *nodes.emplace_back(&rig.Add(part, {6.0f * static_cast<float>(nodes.size()), 0}));
        for (const Port* port : node.Ports(TypePortNodeDirection::Input)) inputs.push_back(&rig.Feed(node, port->id));
    }
    rig.Start();
    // 3e38 lies just below the largest float, about 3.4e38, so doubling it already gives infinity.
    // NaN comes last and stays in the inputs while the nodes are wrecked.
    for (const float value : {1.0f, 3e38f, -infinity, infinity, std::nanf("")}) {
        for (float* input : inputs) *input = value;
        rig.driver.RunSeconds(0.3);
    }

    std::erase_if(nodes, [](const Node* node) { return !node->GetObject().Get<HealthSystem>(); });
    for (const Node* node : nodes) rig.SetHealth(*node, 0);
    // One frame would not do for every node: the variometer, for one, reports the health that its
    // sample began with.
    rig.driver.RunSeconds(0.5);
    rig.driver.Draw();
    for (const Node* node : nodes) {
        // A wrecked aileron stops altogether, its health output included.
        const std::string& part = node->GetObject().name;
        EXPECT_EQ(Output(*node, "Health"), part == "Aileron" ? 1 : 0) << part;
    }
}

}  // namespace
}  // namespace vorlis
