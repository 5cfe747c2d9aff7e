#include <fmt/format.h>

#include "content/catalogue/families.h"
#include "content/theme/ui.h"
#include "nodes/panels/move_select_node_controller.h"
#include "nodes/panels/port_mark.h"

// `NodeUiBuilder` finds the parts of a block by their places among its children, so the order of those matters.

namespace vorlis {
namespace {

/// World units to a pixel of the theme. The other lengths here are such pixels.
constexpr float unit = 1.0f / 140;
constexpr float panelWidth = 220;
constexpr float rowHeight = 28;
constexpr float inset = 14;
constexpr float dotSize = 17;
/// Screen pixels. A block drawn less high than this, far out in the node window, shows only its own paint: by then its
/// words would be bars and its ports specks, and each panel would cost as much as it does close up.
constexpr float smallestDetailedBlock = 7;

Ui Block(Object& object, float height) {
    const Ui block = Ui(object, unit).Size(panelWidth, height);
    block.GetRect().detailsFrom = smallestDetailedBlock;
    return block;
}

Image& Paint(Object& object, Color color, float radius) {
    auto& image = object.Add<Image>();
    image.color = color;
    image.radius = radius * unit;
    return image;
}

Placed<Text> AddText(const Ui& block, const char* name, float size, Color color = theme::text) {
    const TextStyle style{.fontSize = size * unit, .smallestScale = 0.6f, .ellipsis = true};
    auto& text = block.GetObject().AddChild(name).Add<Text>("", style);
    text.color = color;
    return {text, unit};
}

void Panel(Object& object) {
    Block(object, rowHeight).GetRect().SetPivot({0.5f, 1});
    // Links run behind the panels, and can still be followed through them.
    Image& ground = Paint(object, theme::raised.WithAlpha(0.82f), 10);
    ground.borderWidth = 1.5f * unit;
    ground.borderColor = theme::sunken;

    RectOf(object.AddChild("Blocks")).Stretch();

    auto& button = object.Add<Button>();
    button.highlights = false;
    button.pressed.Connect(object.Add<NodeButtonSelect>(), &NodeButtonSelect::Select);
}

void BaseColor(Object& object) {
    Block(object, 6).Width(panelWidth - inset);
    Paint(object, Color::White(), 3);
}

Placed<Text> AddTitle(const Ui& block) {
    const auto title = AddText(block, "Title", 18).Fill(Insets::Sides(inset, 0));
    title->style.font = Font::Bold;
    title->style.rich = false;
    return title;
}

void Name(Object& object) {
    AddTitle(Block(object, rowHeight));
}

void NameWithIcon(Object& object) {
    constexpr float iconWidth = 40;
    const Ui block = Block(object, rowHeight);
    AddTitle(block).Fill({.left = inset, .right = inset + iconWidth});
    block.AddPicture("Icon").Size(iconWidth, rowHeight).Pin(Spot::Right, {.right = theme::gap});
}

ObjectTemplate PortRow(TypePortNodeDirection direction) {
    return [edge = direction == TypePortNodeDirection::Output ? 1.0f : 0.0f](Object& object) {
        const Ui block = Block(object, rowHeight);
        const auto addOnEdge = [&](const char* name, float size) -> Object& {
            Object& child = object.AddChild(name);
            RectOf(child).SetSize(Vector2(size * unit)).SetAnchors({edge, 0.5f}, {edge, 0.5f});
            return child;
        };
        // The dot alone would be a small target for a finger.
        auto& reach = addOnEdge("Reach", 2 * dotSize).Add<Button>();
        Object& halo = addOnEdge("Halo", 2 * dotSize);
        Image& ring = Paint(halo, theme::accent.WithAlpha(0.3f), dotSize);
        ring.borderWidth = 3 * unit;
        ring.borderColor = theme::accent;
        ring.blocksPointer = false;
        halo.SetActive(false);
        Paint(addOnEdge("Socket", dotSize + 6), theme::sunken, dotSize).blocksPointer = false;

        const auto header = AddText(block, "Header", theme::textSize).Fill(Insets::Sides(dotSize + 2, 0));
        header->style.horizontal = edge > 0 ? HorizontalAlign::Right : HorizontalAlign::Left;

        Object& dot = addOnEdge("Port", dotSize);
        reach.face = &Paint(dot, Color::White(), dotSize);
        reach.clicked.Connect(dot.Add<Button>(), &Button::Click);
        dot.Add<PortMark>().halo = &halo;
    };
}

/// A setting stands on a darker strip with a notch at its left, which tells it from the port rows around it.
Ui SettingStrip(Object& object, float height) {
    const Ui block = Block(object, height).Width(panelWidth - inset);
    block.AddBox("Strip", theme::panel.WithAlpha(0.55f)).Fill();
    return block;
}

Placed<Text> AddHeader(const Ui& block, float widgetWidth) {
    return AddText(block, "Header", theme::noteSize + 1, theme::quietText)
        .Fill({.left = theme::gap, .right = widgetWidth});
}

void AddNotch(const Ui& block) {
    block.AddBox("Notch", theme::line).Size(2, rowHeight / 2).Pin(Spot::Left, {});
}

Placed<InputField> AddField(const Ui& block) {
    const auto field = block.AddField("Field").Height(rowHeight);
    field->label->GetRect().Stretch(Insets::Sides(theme::gap * unit, 0));
    return field;
}

void SliderRow(Object& object) {
    constexpr float valueWidth = 44;
    const Ui block = SettingStrip(object, 2 * rowHeight);
    const auto value = AddText(block, "Value", theme::noteSize + 1);
    value.Size(valueWidth, rowHeight).Pin(Spot::TopRight, {.right = theme::gap});
    value->style.horizontal = HorizontalAlign::Right;
    AddHeader(block, 0).Fill({.left = theme::gap, .right = valueWidth, .bottom = rowHeight});
    const auto slider = block.AddSlider("Slider").Height(rowHeight).Dock(Edge::Bottom, Insets::Sides(theme::gap, 2));

    const auto showValue = [&text = *value](float fraction) { text.SetText(fmt::format("{:.2f}", fraction)); };
    showValue(slider->Value());
    slider->changed.Connect(showValue);
}

void ToggleRow(Object& object) {
    constexpr float switchWidth = 52;
    const Ui block = SettingStrip(object, rowHeight);
    AddNotch(block);
    AddHeader(block, switchWidth);
    block.AddBareSwitch("Switch").Height(rowHeight).Pin(Spot::Right, {.right = 2});
}

void NumberRow(Object& object) {
    constexpr float fieldWidth = 90;
    const Ui block = SettingStrip(object, rowHeight);
    AddNotch(block);
    AddHeader(block, fieldWidth + 2);
    const auto field = AddField(block).Width(fieldWidth).Pin(Spot::Right, {});
    // A long number, such as a small multiplier in exponent form, shrinks rather than losing its end.
    field->label->style.smallestScale = 0.5f;
}

void TextRow(Object& object) {
    const Ui block = SettingStrip(object, rowHeight);
    AddNotch(block);
    AddField(block).Fill();
}

void ButtonRow(Object& object) {
    const auto button = Block(object, rowHeight).AddButton(Verbatim(""));
    button.Named("Button").Height(rowHeight).Fill(Insets::Sides(inset / 2, 0));
    button.GetObject().Require<Image>().color = theme::line;
}

void Description(Object& object) {
    AddText(Block(object, rowHeight), "Text", theme::textSize, theme::quietText).Fill(Insets::Sides(inset, 0));
}

void Line(Object& object) {
    Block(object, 1.5f).Width(panelWidth - 2 * inset);
    Paint(object, theme::line, 0);
}

}  // namespace

void AddNodeBlocks(CatalogueBuilder& catalogue) {
    NodeInfo& info = catalogue.entries.Add(asset_folders::nodes);
    info.blockNodeTemplate = {
        {"Node", Panel},
        {"Base Color", BaseColor},
        {"Name", Name},
        {"Name Icone", NameWithIcon},
        {"Input", PortRow(TypePortNodeDirection::Input)},
        {"Output", PortRow(TypePortNodeDirection::Output)},
        {"Slider", SliderRow},
        {"Toggle", ToggleRow},
        {"Float", NumberRow},
        {"Input Field", TextRow},
        {"Button", ButtonRow},
        {"Description", Description},
        {"Line", Line},
    };

    // A link is drawn much brighter than its ports, so these leave room for that without turning white.
    info.colorNode = {
        {TypeNode::Value, Color::Hex(0x5f8fe8)},
        {TypeNode::Engine, Color::Hex(0xe2483d)},
        {TypeNode::Fuel, Color::Hex(0xe0a030)},
        {TypeNode::FuelWire, Color::Hex(0xc8642a)},
        {TypeNode::Oil, Color::Hex(0xa8a04a)},
        {TypeNode::OilWire, Color::Hex(0x8a6f52)},
        {TypeNode::Cooling, Color::Hex(0x2fb4cc)},
        {TypeNode::Battery, Color::Hex(0x3fc870)},
        {TypeNode::Generator, Color::Hex(0x8fcc2c)},
        {TypeNode::HelpScrew, Color::Hex(0xd85aa8)},
        {TypeNode::Starter, Color::Hex(0xf07a68)},
        {TypeNode::Reducer, Color::Hex(0xb03a52)},
        {TypeNode::FuelWireConnector, Color::Hex(0xe08a50)},
        {TypeNode::Screw, Color::Hex(0xb58cf5)},
        {TypeNode::Active, Color::Hex(0x3cc8b0)},
        {TypeNode::Whell, Color::Hex(0x9aa7b5)},
        {TypeNode::Special, Color::Hex(0x7f70f0)},
    };
}

}  // namespace vorlis
