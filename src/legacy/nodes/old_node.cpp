/*
 * Describes a node's ports and builds its panel out of blocks from the old catalogue. BuildPanel
 * stores the ports, adds the strip, the title and the port rows, and sizes the panel last. Making
 * a row stores the button in its port, where the connector later finds it as the end of a line. A
 * click on that button sends a snapshot of the port to the connector system.
 */
#include "legacy/nodes/old_node.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/nodes/old_node_connector_system.h"

namespace vorlis {
namespace {

constexpr float descriptionLineHeight = 0.15f;

/// The port type of the present generation whose colour a port takes.
TypeNode ColorTypeOf(OldTypeNode type) {
    switch (type) {
        case OldTypeNode::Engine: return TypeNode::Engine;
        case OldTypeNode::Starter: return TypeNode::Starter;
        case OldTypeNode::Value: return TypeNode::Value;
        case OldTypeNode::Cooling: return TypeNode::Cooling;
        case OldTypeNode::FuelTank: return TypeNode::Fuel;
        case OldTypeNode::Screw: return TypeNode::Screw;
        case OldTypeNode::Battery: return TypeNode::Battery;
        // Null, OilSystem, Active, Seating, Nozzle and Ammunition have no case of their own and
        // share the special colour.
        default: return TypeNode::Special;
    }
}

}  // namespace

std::span<const OldConnectPortNode> OldNode::Ports(OldTypePortNode side) const {
    return side == OldTypePortNode::Input ? inputPort : outputPort;
}

NodeBlockSelectionParameters OldNode::Port(OldTypePortNode side, int index) const {
    // The index is not checked here, so callers with an index from a file must compare it with the
    // size of Ports first.
    const OldConnectPortNode& port = Ports(side)[index];
    return {nodeOrder, side, port.Type, index, port.transConnectNodeButton, typeDetailAbsolute};
}

void OldNode::BuildPanel(std::string title, OldTypeNode type, PortList inputs, PortList outputs) {
    nodeName = std::move(title);
    mainTypeNode = type;
    // The ports must be in place before the rows are made, since AddPortRows reads their names and
    // types and writes the buttons back into them.
    inputPort = std::move(inputs);
    outputPort = std::move(outputs);

    BaseColorInstantiateBlockNode(mainTypeNode);
    NameInstantiateBlockNode(nodeName);
    InputsInstantiateBlockNode();
    OutputsInstantiateBlockNode();
    // The height is the sum of the blocks, so this comes after the last of them. A panel that gets
    // more blocks later needs another call.
    SetHithForRectTransform();
}

void OldNode::DescriptionInstantiateBlockNode(std::string_view description, int countLine) const {
    if (Object* block = AddTextBlock("Description", description)) {
        // Three lines give a height of 0.45.
        RectOf(*block).SetHeight(static_cast<float>(countLine) * descriptionLineHeight);
    }
}

void OldNode::NameIconeInstantiateBlockNode(std::string_view name, std::shared_ptr<Sprite> icone) const {
    if (const Object* block = AddTextBlock("Name Icone", name)) {
        // The template needs the text as its first child and the image as its second.
        block->Child(1).Require<Image>().sprite = std::move(icone);
    }
}

void OldNode::SetHithForRectTransform() const {
    // Starts with the gap above the first block, then adds one below each. Blocks of 0.2 and 0.3
    // give 0.05 + 0.25 + 0.35 = 0.65.
    float height = blockGap;
    for (const auto& block : transformNode->GetObject().Child(0).Children()) {
        height += RectOf(*block).AskedSize().y + blockGap;
    }
    transformNode->SetHeight(height);
}

Object* OldNode::AddBlock(const std::string& nameKey) const {
    const ObjectTemplate* block = OldResourceLoader::Instance().GetObjNodeBlockByName(nameKey);
    // The loader has already logged a missing template, so callers only need to test for null.
    return block ? &transformNode->GetObject().Child(0).AddChild(nameKey, *block) : nullptr;
}

Object* OldNode::AddTextBlock(const std::string& nameKey, std::string_view text) const {
    Object* block = AddBlock(nameKey);
    if (block) block->Child(0).Require<Text>().SetText(text);
    return block;
}

void OldNode::AddPortRows(const std::string& nameKey, OldTypePortNode side, PortList& ports) {
    for (int index = 0; index < std::ssize(ports); ++index) {
        const Object* row = AddBlock(nameKey);
        // The rows of one side share a template, so if it is missing for one it is missing for the
        // rest. Their button references then stay empty.
        if (!row) return;
        OldConnectPortNode& port = ports[index];
        row->Child(1).Require<Text>().SetText(port.Name);

        Object& button = row->Child(2);
        port.transConnectNodeButton = RectOf(button);
        button.Require<Image>().color = OldResourceLoader::Instance().GetGolorByNodeType(ColorTypeOf(port.Type));
        // The handler keeps the side and index instead of a port reference, so a click reads the
        // port and the node's order as they are at that moment.
        button.Require<Button>().clicked.Connect(*this, [this, side, index] { ButtonSelectConnectNode(side, index); });
    }
}

void OldNode::ButtonSelectConnectNode(OldTypePortNode side, int index) const {
    nodeConnectorSystem->SelectNodeBlock(Port(side, index));
}

}  // namespace vorlis
