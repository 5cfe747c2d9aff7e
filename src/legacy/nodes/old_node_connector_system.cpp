#include "legacy/nodes/old_node_connector_system.h"

#include <unordered_map>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "engine/platform/log.h"
#include "engine/ui/rect_transform.h"
#include "legacy/nodes/old_spawn_and_build_nodes.h"
#include "legacy/nodes/old_visual_node_connections_system.h"
#include "nodes/panels/port_mark.h"

namespace vorlis {
namespace {

void ShowPicked(const std::optional<NodeBlockSelectionParameters>& port, bool picked) {
    if (!port || !port->TransConnectNodeButton) return;
    if (const auto* mark = port->TransConnectNodeButton->GetObject().Get<PortMark>()) mark->Show(picked);
}

std::vector<Ref<OldNode>> NodesOf(OldNodeConnectorSystem::LoadedParts parts) {
    std::vector<Ref<OldNode>> nodes;
    for (const Ref<Object>& part : parts) nodes.emplace_back(part ? part->Get<OldNode>() : nullptr);
    return nodes;
}

std::optional<NodeBlockSelectionParameters> FindPort(const OldNode* node, OldTypePortNode side, int port) {
    if (!node || port < 0 || port >= std::ssize(node->Ports(side))) return std::nullopt;
    return node->Port(side, port);
}

}  // namespace

std::vector<LineConnectTrans> OldNodeConnectorSystem::Lines() const {
    std::vector<LineConnectTrans> lines;
    for (const Connection& connection : connections) {
        if (connection.line.transStart && connection.line.transEnd) lines.push_back(connection.line);
    }
    return lines;
}

void OldNodeConnectorSystem::SelectNodeBlock(const Port& port) {
    if (picked == port) return;
    if (picked) {
        Bind(*picked, port);
        Pick(std::nullopt);
    } else {
        Pick(port);
    }
    visualNodeConnectionsSystem->UpdateLines();
}

void OldNodeConnectorSystem::Bind(const Port& first, const Port& second) {
    if (first.TypeNode != second.TypeNode) return;
    if (first.TypePortNode == second.TypePortNode)
        return LogError("NodeConnectorSystem: Error! can't be connected nodes");

    UnlinkDuplicate(first);
    UnlinkDuplicate(second);
    const bool outputFirst = first.TypePortNode == OldTypePortNode::Output;
    Connect(outputFirst ? first : second, outputFirst ? second : first);
}

void OldNodeConnectorSystem::Connect(const Port& output, const Port& input) {
    const NodeConnectionData data{{output.NodeOrder, output.ConnectPortOrder, output.TypeDetailAbsolute,
                                   input.NodeOrder, input.ConnectPortOrder, input.TypeDetailAbsolute}};
    connections.push_back({data, {output.TransConnectNodeButton, input.TransConnectNodeButton}});
}

void OldNodeConnectorSystem::UnlinkDuplicate(const Port& port) {
    std::erase_if(connections, [&port](const Connection& connection) {
        const NodeConnectionData& data = connection.data;
        return port.TypePortNode == OldTypePortNode::Input
                   ? data.inputNode == port.NodeOrder && data.inputConnectPart == port.ConnectPortOrder
                   : data.outputNode == port.NodeOrder && data.outputConnectPart == port.ConnectPortOrder;
    });
}

void OldNodeConnectorSystem::Pick(std::optional<Port> port) {
    ShowPicked(picked, false);
    picked = port;
    ShowPicked(picked, true);
}

void OldNodeConnectorSystem::DisconnectSelectNonePart() {
    if (!picked) return;
    UnlinkDuplicate(*picked);
    Pick(std::nullopt);
    visualNodeConnectionsSystem->UpdateLines();
}

void OldNodeConnectorSystem::RemoveConnectionsByNode(int nodeOrderToRemove) {
    std::erase_if(connections, [nodeOrderToRemove](const Connection& connection) {
        return connection.data.inputNode == nodeOrderToRemove || connection.data.outputNode == nodeOrderToRemove;
    });
    // The next tap would otherwise connect to a node that is gone.
    if (picked && picked->NodeOrder == nodeOrderToRemove) Pick(std::nullopt);
}

void OldNodeConnectorSystem::ClearToDefoultStatus() {
    connections.clear();
    Pick(std::nullopt);
}

std::vector<NodeConnectionDataJson> OldNodeConnectorSystem::GetConversionNodeOrders() const {
    // An order that no node has reads as 0.
    std::unordered_map<int, int> partPlaces = spawnAndBuildNodes->GetPartPlaces();
    std::vector<NodeConnectionDataJson> records;
    for (const Connection& connection : connections) {
        NodeConnectionDataJson& record = records.emplace_back(connection.data);
        record.outputNode = partPlaces[record.outputNode];
        record.inputNode = partPlaces[record.inputNode];
    }
    return records;
}

OldNode* OldNodeConnectorSystem::GetNodeByAbsoluteType(int index, OldTypeDetailAbsolute typeDetailAbsolute) const {
    if (!WolrdNodes || !UiNodes) {
        LogError("NodeConnectorSystem: WolrdNodes is null && UiNodes is null !!");
        ConsoleLog::WriteLogError("WolrdNodes is null && UiNodes is null !!", "OldNodeConnectorSystem");
        return nullptr;
    }
    const auto& nodes = typeDetailAbsolute == OldTypeDetailAbsolute::WorldDetail ? *WolrdNodes : *UiNodes;
    return index >= 0 && index < std::ssize(nodes) ? nodes[index].Get() : nullptr;
}

void OldNodeConnectorSystem::SetNodesConnectionsFromJson(const BuildAirplane& buildAirplane, LoadedParts worldParts,
                                                         LoadedParts uiParts) {
    WolrdNodes = NodesOf(worldParts);
    UiNodes = NodesOf(uiParts);
    for (const NodeConnectionDataJson& stored : buildAirplane.NodeConnectionData) {
        const auto output = FindPort(GetNodeByAbsoluteType(stored.outputNode, stored.outputTypeDetailAbsolute),
                                     OldTypePortNode::Output, stored.outputConnectPart);
        const auto input = FindPort(GetNodeByAbsoluteType(stored.inputNode, stored.inputTypeDetailAbsolute),
                                    OldTypePortNode::Input, stored.inputConnectPart);
        if (output && input) {
            Connect(*output, *input);
        } else {
            ConsoleLog::WriteLogError(
                fmt::format("The connection from node {}, port {} to node {}, port {} names no such node or port",
                            stored.outputNode, stored.outputConnectPart, stored.inputNode, stored.inputConnectPart),
                "OldNodeConnectorSystem");
        }
    }
}

}  // namespace vorlis
