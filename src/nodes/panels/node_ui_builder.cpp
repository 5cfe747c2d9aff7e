/*
 * Builds one panel at a time out of copied templates. `Init` has to come first, since it finds the
 * panel's own template and sets the window that port picks carry. `NewBuilder` then starts a
 * panel, the adding methods append blocks to it and return their widgets for the caller to bind,
 * and `SetNodeUiHeight` places the blocks once their heights are known.
 */
#include "nodes/panels/node_ui_builder.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalogue/resource_loader.h"
#include "core/console/colored_text.h"
#include "core/records/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "nodes/panels/connect_node_controller.h"

namespace vorlis {
namespace {

constexpr float blockGap = 0.05f;
constexpr float descriptionLineHeight = 0.15f;

// Where the block templates keep their parts, among their children.
constexpr std::size_t labelChild = 0;
constexpr std::size_t iconChild = 1;
constexpr std::size_t portHeaderChild = 3;
constexpr std::size_t portButtonChild = 4;
constexpr std::size_t settingHeaderChild = 2;
constexpr std::size_t settingWidgetChild = 3;
constexpr std::size_t wideFieldChild = 2;

// Children are found by position, counted from 0, so the constants above must change together with
// the order of the parts in the templates.
Text& ShowText(Object& parent, std::size_t child, std::string_view text) {
    Text& label = parent.Child(child).Require<Text>();
    label.SetText(text);
    return label;
}

// Serves the slider, toggle and number blocks, which share one layout: the header at child 2 and
// the widget at child 3.
template <class Widget>
Widget& HeadSetting(Object& block, std::string_view header) {
    ShowText(block, settingHeaderChild, header);
    return block.Child(settingWidgetChild).Require<Widget>();
}

}  // namespace

NodeUiBuilder::NodeUiBuilder(const ResourceLoader& resourceLoader, Object& spawnPerent,
                             ConnectNodeController& connectNodeController)
    : resourceLoader(resourceLoader), spawnPerent(spawnPerent), connectNodeController(connectNodeController) {}

void NodeUiBuilder::Init(TypeWindow window) {
    templateNodeBase = &Template("Node");
    typeWindow = window;
}

void NodeUiBuilder::NewBuilder(Vector2 position) {
    // Only the list is emptied; the panel built before stays in the scene.
    nodeBlokes.clear();
    newNode = spawnPerent.AddChild("Node", *templateNodeBase);
    newNode->GetTransform().SetPosition({position, 0});
}

void NodeUiBuilder::AddBaseColor(TypeNode typeNode) {
    AddBlock("Base Color").Require<Image>().color = resourceLoader.GetColorByNodeType(typeNode);
}

Text& NodeUiBuilder::AddName(std::string_view name) {
    return ShowText(AddBlock("Name"), labelChild, name);
}

Text& NodeUiBuilder::AddNameIcone(std::string_view name, std::shared_ptr<Sprite> icone) {
    Object& block = AddBlock("Name Icone");
    block.Child(iconChild).Require<Image>().sprite = std::move(icone);
    return ShowText(block, labelChild, name);
}

Button& NodeUiBuilder::AddValuePort(TypeNode typeNode, TypeNode typePort, TypePortNodeDirection typePortNode,
                                    std::string_view header, int nodeOrder, int portId) {
    Object& block = AddBlock(typePortNode == TypePortNodeDirection::Output ? "Output" : "Input");
    ShowText(block, portHeaderChild, header);
    Object& dot = block.Child(portButtonChild);
    dot.Require<Image>().color = resourceLoader.GetColorByNodeType(typePort);

    Button& button = dot.Require<Button>();
    const ConnectNodeItem pick{typeWindow, typeNode, typePort, typePortNode, nodeOrder, portId, button};
    // The pick is copied into the handler because the local ends with this call. The controller is
    // bound directly rather than through `this`, so a click does not depend on the builder still
    // existing.
    button.clicked.Connect(connectNodeController, [&wiring = connectNodeController, pick] { wiring.SelectPort(pick); });
    return button;
}

Slider& NodeUiBuilder::AddSlider(std::string_view header, float startValue) {
    auto& slider = HeadSetting<Slider>(AddBlock("Slider"), header);
    slider.SetValue(startValue);
    return slider;
}

Toggle& NodeUiBuilder::AddToggle(std::string_view header, bool startValue) {
    auto& toggle = HeadSetting<Toggle>(AddBlock("Toggle"), header);
    toggle.SetOn(startValue);
    return toggle;
}

InputField& NodeUiBuilder::AddFloat(std::string_view header, float defoultValue) {
    auto& field = HeadSetting<InputField>(AddBlock("Float"), header);
    field.SetText(FormatNumber(defoultValue));
    return field;
}

InputField& NodeUiBuilder::AddInputField(std::string_view defoultValue) {
    auto& field = AddBlock("Input Field").Child(wideFieldChild).Require<InputField>();
    field.SetText(defoultValue);
    return field;
}

void NodeUiBuilder::AddButton(std::string_view header, std::function<void()> action) {
    // The clickable part is the block's first child, and the label is in turn the first child of
    // that.
    Object& button = AddBlock("Button").Child(0);
    ShowText(button, labelChild, header);
    button.Require<Button>().clicked.Connect(std::move(action));
}

void NodeUiBuilder::AddDescription(std::string_view description) {
    Object& block = AddBlock("Description");
    ShowText(block, labelChild, FormatColoredText(description));
    // Two line breaks make three lines and a height of 0.45; an empty text still counts as one
    // line. Only line breaks are counted, so a line that wraps adds no height.
    const auto lines = std::ranges::count(description, '\n') + 1;
    // The height must be set before the panel is ended, because stacking reads it.
    RectOf(block).SetHeight(static_cast<float>(lines) * descriptionLineHeight);
}

void NodeUiBuilder::AddLine() {
    AddBlock("Line");
}

void NodeUiBuilder::SetNodeUiHeight() {
    // Holds the distance from the panel's top to the next block, with a gap already included.
    // Blocks 0.2 and 0.45 high are placed 0.05 and 0.3 down, and the total of 0.8 leaves the same
    // gap at the bottom.
    float height = blockGap;
    for (Object* block : nodeBlokes) {
        auto& rect = block->Require<RectTransform>();
        rect.Pin({0.5f, 1}, {0, -height});
        height += rect.AskedSize().y + blockGap;
    }
    RectOf(*newNode).SetHeight(height);
}

const ObjectTemplate& NodeUiBuilder::Template(std::string_view key) const {
    const ObjectTemplate* found = resourceLoader.GetNodeTemplate(key);
    // Stops `Init` as well if the panel's own template is lacking, so the stored pointer is never
    // set to null there.
    if (!found) throw std::logic_error("A node panel cannot be built without the block " + std::string(key));
    return *found;
}

Object& NodeUiBuilder::AddBlock(std::string_view key) {
    // Blocks go under the panel's first child, not the panel itself. The template is looked up
    // before the child is added, so a missing one throws with neither the panel nor the list
    // changed.
    Object& block = newNode->Child(0).AddChild(std::string(key), Template(key));
    nodeBlokes.push_back(&block);
    return block;
}

}  // namespace vorlis
