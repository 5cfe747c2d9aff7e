/*
 * Holds what all node types share: numbered ports, the wiring of their cells, and the designer
 * panel. Ports enter themselves in the node's lists as they are constructed, `NodeInit` then gives
 * each a new cell, and wiring replaces an input's cell with the one from an upstream output. From
 * then on values pass through the shared cell with no copying. While a panel exists, its form is
 * the source of the node's data; otherwise the settings are.
 */
#include "nodes/graph/node.h"

#include <fmt/format.h>

#include "core/console/console_log.h"
#include "core/localization/localization_manager.h"
#include "engine/scene/object.h"
#include "nodes/panels/node_form.h"
#include "nodes/panels/node_panel.h"
#include "nodes/panels/node_ui_builder.h"

namespace vorlis {
namespace {

// `std::ssize` is signed, so a negative id is compared as it is and yields null.
Port* FindPort(const std::vector<Port*>& ports, int id) {
    return id >= 0 && id < std::ssize(ports) ? ports[id] : nullptr;
}

std::string NumberedTitle(std::string_view name, int order) {
    return fmt::format("{0} {1}", name, order);
}

}  // namespace

// The id is the list's length before this port joins it, so the first input and the first output
// are both 0. Reordering port members in a node type changes their ids, and with them what stored
// links refer to.
Port::Port(Node& node, std::string_view label, TypeNode valueType, TypePortNodeDirection side)
    : header(label), type(valueType), direction(side), id(static_cast<int>(node.Ports(side).size())) {
    (side == TypePortNodeDirection::Input ? node.inputs : node.outputs).push_back(this);
}

void Node::NodeInit(int order) {
    nodeOrder = order;
    for (const auto* ports : {&inputs, &outputs}) {
        // Must run before wiring: a new cell cuts a port off from whatever shared the old one.
        for (Port* port : *ports) port->cell = std::make_shared<ValuePortNode>();
    }
}

void Node::SetInputPort(std::shared_ptr<ValuePortNode> valuePortNode, int id) {
    if (Port* port = FindPort(inputs, id)) {
        // The input takes over the upstream cell itself, so a write on either side is seen by
        // both. The pointer must not be null, since reading a port dereferences it unchecked.
        port->cell = std::move(valuePortNode);
    } else if (!inputs.empty() || traits.reportsStrayInputs) {
        ConsoleLog::WriteLogError(fmt::format("Node: {0} Port: {1} is overstepping", GetObject().name, id),
                                  "SetInputPort");
    }
}

std::shared_ptr<ValuePortNode> Node::GetOutputPort(int id) const {
    const Port* port = FindPort(outputs, id);
    // The spare cell spares callers a null check; it belongs to no port, so writes to it reach no
    // output.
    return port ? port->cell : std::make_shared<ValuePortNode>();
}

Object& Node::CreateUiNode(NodeUiBuilder& nodeUiBuilder, Vector2 spawnPos) {
    nodeUiBuilder.NewBuilder(spawnPos);
    nodeUiBuilder.AddBaseColor(Kind());
    const std::string title = NumberedTitle(Localize(nodeName), nodeOrder);
    Text& txtNameNode = icone ? nodeUiBuilder.AddNameIcone(title, icone) : nodeUiBuilder.AddName(title);

    // The form gets a copy, so edits on the panel leave the working settings alone.
    std::unique_ptr<NodeData> record = CloneRecord(Settings());
    record->nodeOrder = nodeOrder;
    customeName.clear();
    Object& panelObject = nodeUiBuilder.GetNodeObj();
    // The form must exist before `FillPanel`, because the panel is built on it.
    form = &panelObject.Add<NodeForm>(std::move(record), txtNameNode);

    NodePanel panel(nodeUiBuilder, *this, *form);
    FillPanel(panel);
    nodeUiBuilder.SetNodeUiHeight();
    return panelObject;
}

std::unique_ptr<NodeData> Node::GetNodeData() const {
    if (form) return form->Read();
    std::unique_ptr<NodeData> record = CloneRecord(Settings());
    record->nodeOrder = nodeOrder;
    return record;
}

void Node::SetNodeDataUi(const NodeData& nodeData) {
    // For a stored "Left" on node 7, `Plain` shows "Left" and `Numbered` shows "Left 7". An empty
    // stored name leaves the present title in either case.
    if (traits.storedTitle == StoredTitle::Plain) {
        SetNodeName(nodeData);
    } else if (!nodeData.nodeName.empty()) {
        SetNodeName(nodeData.nodeName);
    }
    if (form) form->Show(nodeData);
}

const std::vector<Port*>& Node::Ports(TypePortNodeDirection direction) const {
    return direction == TypePortNodeDirection::Input ? inputs : outputs;
}

Button* Node::GetButtonByData(int portid, TypePortNodeDirection direction) const {
    return form ? form->PortButton(direction, portid) : nullptr;
}

void Node::SetNodeName(std::string newNameNode) {
    // The title is made before the move below, which may leave the name empty.
    const std::string title = NumberedTitle(newNameNode, nodeOrder);
    ShowName(std::move(newNameNode), title);
}

void Node::SetNodeName(const NodeData& nodeData) {
    if (!nodeData.nodeName.empty()) ShowName(nodeData.nodeName, nodeData.nodeName);
}

std::string Node::GetCurrentNodeName() const {
    return form ? form->Title() : std::string();
}

void Node::FillPanel(NodePanel& panel) {
    panel.Ports();
}

void Node::ShowName(std::string name, std::string_view title) {
    // Kept even without a panel, so `GetCustomeNodeName` still answers while `GetCurrentNodeName`
    // gives an empty string.
    customeName = std::move(name);
    if (form) form->Rename(customeName, title);
}

}  // namespace vorlis
