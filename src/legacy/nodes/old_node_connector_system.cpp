/*
 * Keeps the connections between node ports, made by tapping two ports in turn or read from a build
 * file. A first tap is remembered as the picked port, and a second one goes through Bind, which
 * orders the pair as output and input and replaces older links. In the editor nodes are known by
 * an order that runs across both windows, but in a file by their place among the parts of one
 * window. GetConversionNodeOrders translates the first into the second, and
 * SetNodesConnectionsFromJson finds the nodes again by place.
 */
#include "legacy/nodes/old_node_connector_system.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "engine/platform/log.h"
#include "engine/ui/rect_transform.h"
#include "legacy/nodes/old_spawn_and_build_nodes.h"
#include "legacy/nodes/old_visual_node_connections_system.h"
#include "legacy/parts/old_detail.h"
#include "nodes/panels/port_mark.h"

namespace vorlis {
namespace {

void ShowPicked(const std::optional<NodeBlockSelectionParameters>& port, bool picked) {
    // A port whose row was never built has no button, and so nothing to mark.
    if (!port || !port->TransConnectNodeButton) return;
    if (const auto* mark = port->TransConnectNodeButton->GetObject().Get<PortMark>()) mark->Show(picked);
}

std::vector<Ref<OldNode>> NodesOf(OldNodeConnectorSystem::LoadedParts parts) {
    std::vector<Ref<OldNode>> nodes;
    // A part that is missing or has no node still takes a slot, because files refer to nodes by
    // the place of the part.
    for (const Ref<Object>& part : parts) nodes.emplace_back(part ? part->Get<OldNode>() : nullptr);
    return nodes;
}

std::optional<NodeBlockSelectionParameters> FindPort(const OldNode* node, OldTypePortNode side, int port) {
    // OldNode::Port does not check its index, so numbers from a file are tested here.
    if (!node || port < 0 || port >= std::ssize(node->Ports(side))) return std::nullopt;
    return node->Port(side, port);
}

/// What a node goes by in a file, and what it goes by in the editor.
struct IndexDetailAtlas {
    // Counted from 0 within one window, so parts of both windows can share a number.
    int AbsoluteDetailOrder;
    // The node's nodeOrder, by which connections refer to it while the editor runs.
    int TemporaryDetailOrder;
};

/// Sorted by the order in the editor.
std::vector<IndexDetailAtlas> IndexNodes(const OldSpawnAndBuildNodes& panels) {
    std::vector<IndexDetailAtlas> atlas;
    for (const Object* perent : {panels.perentAllDetails, panels.perentAllUiDetails}) {
        const std::vector<OldDetail*> details = OldDetail::AllInFileOrder(*perent);
        for (int place = 0; place < std::ssize(details); ++place) {
            // Parts without a node are left out but still counted. If the first and third parts
            // have nodes 1 and 2, the entries are place 0 for node 1 and place 2 for node 2.
            if (const auto* node = details[place]->GetObject().Get<OldNode>()) {
                atlas.push_back({place, node->nodeOrder});
            }
        }
    }
    // PlaceInFile searches by halves and relies on this order.
    std::ranges::sort(atlas, {}, &IndexDetailAtlas::TemporaryDetailOrder);
    return atlas;
}

/// An order that no node has gives 0.
int PlaceInFile(const std::vector<IndexDetailAtlas>& atlas, int nodeOrder) {
    const auto found = std::ranges::lower_bound(atlas, nodeOrder, {}, &IndexDetailAtlas::TemporaryDetailOrder);
    // The search stops at the first order that is not smaller, so it may land on another node.
    // With orders 1 and 3, asking for 2 finds 3, and the comparison turns that into a miss.
    return found != atlas.end() && found->TemporaryDetailOrder == nodeOrder ? found->AbsoluteDetailOrder : 0;
}

}  // namespace

std::vector<LineConnectTrans> OldNodeConnectorSystem::Lines() const {
    std::vector<LineConnectTrans> lines;
    for (const NodeConnectionData& connection : nodeConnectionData) {
        if (connection.lineConnectTrans) lines.push_back(*connection.lineConnectTrans);
    }
    return lines;
}

void OldNodeConnectorSystem::RemoveNullLineConnectTrans() {
    for (NodeConnectionData& connection : nodeConnectionData) {
        std::optional<LineConnectTrans>& line = connection.lineConnectTrans;
        // Only the line goes when a button at either end is gone; the connection itself stays in
        // the list.
        if (line && (!line->transStart || !line->transEnd)) line.reset();
    }
}

void OldNodeConnectorSystem::SelectNodeBlock(const Port& port) {
    // Tapping the picked port again changes nothing, and it stays picked.
    if (nodeBlockSelectionParameters == port) return;
    if (nodeBlockSelectionParameters) {
        Bind(*nodeBlockSelectionParameters, port);
        // The pick ends whether or not Bind made a connection, so after a mismatch the next tap
        // starts a new pair.
        Pick(std::nullopt);
    } else {
        Pick(port);
    }
    visualNodeConnectionsSystem->UpdateLines();
}

void OldNodeConnectorSystem::Bind(const Port& first, const Port& second) {
    // Ports of different types are passed over silently, while two ports on the same side are
    // logged.
    if (first.TypeNode != second.TypeNode) return;
    if (first.TypePortNode == second.TypePortNode) {
        return LogError("NodeConnectorSystem: Error! can't be connected nodes");
    }

    // A port holds one connection at a time when linked by hand, so the old links of both ends go
    // before the new one is added. Doing this after Connect would remove the new link too.
    UnlinkDuplicate(first);
    UnlinkDuplicate(second);
    // The ports may be tapped in either order, but Connect takes the output first.
    const bool outputFirst = first.TypePortNode == OldTypePortNode::Output;
    Connect(outputFirst ? first : second, outputFirst ? second : first);
}

void OldNodeConnectorSystem::Connect(const Port& output, const Port& input) {
    nodeConnectionData.push_back({{output.NodeOrder, output.ConnectPortOrder, output.TypeDetailAbsolute,
                                   input.NodeOrder, input.ConnectPortOrder, input.TypeDetailAbsolute},
                                  LineConnectTrans{output.TransConnectNodeButton, input.TransConnectNodeButton}});
}

template <class Condition>
void OldNodeConnectorSystem::RemoveConnectionsIf(const Condition& condition) {
    for (auto next = nodeConnectionData.cbegin(); next != nodeConnectionData.cend();) {
        // The iterator moves on before the removal, which may invalidate the one it was copied
        // from. This relies on a container whose other iterators outlive a removal.
        if (const auto connection = next++; condition(*connection)) RemoveConnection(connection);
    }
}

void OldNodeConnectorSystem::UnlinkDuplicate(const Port& port) {
    RemoveConnectionsIf([&port](const NodeConnectionData& connection) {
        // Only the side that the port faces is compared: input 1 of node 3 matches connections
        // with inputNode 3 and inputConnectPart 1. Node orders run across both windows, so the
        // window need not be compared.
        return port.TypePortNode == OldTypePortNode::Input
                   ? connection.inputNode == port.NodeOrder && connection.inputConnectPart == port.ConnectPortOrder
                   : connection.outputNode == port.NodeOrder && connection.outputConnectPart == port.ConnectPortOrder;
    });
}

void OldNodeConnectorSystem::Pick(std::optional<Port> port) {
    // The old mark has to be cleared while the member still names the old port. An empty port on
    // either side of the change is simply skipped.
    ShowPicked(nodeBlockSelectionParameters, false);
    nodeBlockSelectionParameters = port;
    ShowPicked(nodeBlockSelectionParameters, true);
}

void OldNodeConnectorSystem::DisconnectSelectNonePart() {
    if (!nodeBlockSelectionParameters) return;
    // Cuts what is linked to the picked port, and must come before Pick forgets which port that
    // was.
    UnlinkDuplicate(*nodeBlockSelectionParameters);
    Pick(std::nullopt);
    visualNodeConnectionsSystem->UpdateLines();
}

void OldNodeConnectorSystem::RemoveConnectionsByNode(int nodeOrderToRemove) {
    RemoveConnectionsIf([nodeOrderToRemove](const NodeConnectionData& connection) {
        return connection.inputNode == nodeOrderToRemove || connection.outputNode == nodeOrderToRemove;
    });
    // The next tap would otherwise connect to a node that is gone.
    if (nodeBlockSelectionParameters && nodeBlockSelectionParameters->NodeOrder == nodeOrderToRemove) {
        Pick(std::nullopt);
    }
}

void OldNodeConnectorSystem::ClearToDefoultStatus() {
    nodeConnectionData.clear();
    Pick(std::nullopt);
}

std::vector<NodeConnectionDataJson> OldNodeConnectorSystem::GetConversionNodeOrders() const {
    const std::vector<IndexDetailAtlas> atlas = IndexNodes(*spawnAndBuildNodes);
    // The orders are translated in copies, so the live connections keep the orders that the editor
    // uses.
    std::vector<NodeConnectionDataJson> records(nodeConnectionData.begin(), nodeConnectionData.end());
    for (NodeConnectionDataJson& record : records) {
        // A node with order 5 whose part is the third in its window is stored as 2. The window is
        // stored next to it, since the place alone does not tell which list it belongs to.
        record.outputNode = PlaceInFile(atlas, record.outputNode);
        record.inputNode = PlaceInFile(atlas, record.inputNode);
    }
    return records;
}

OldNode* OldNodeConnectorSystem::GetNodeByAbsoluteType(int index, OldTypeDetailAbsolute typeDetailAbsolute) const {
    // Both lists are filled by SetNodesConnectionsFromJson, and one that is unset is enough to
    // stop here. A list that is set but empty passes, and gives null below.
    if (!WolrdNodes || !UiNodes) {
        LogError("NodeConnectorSystem: WolrdNodes is null && UiNodes is null !!");
        ConsoleLog::WriteLogError("WolrdNodes is null && UiNodes is null !!", "OldNodeConnectorSystem");
        return nullptr;
    }
    const auto& nodes = typeDetailAbsolute == OldTypeDetailAbsolute::WorldDetail ? *WolrdNodes : *UiNodes;
    // A place outside the list gives null without a message; the loading loop reports it together
    // with the ports.
    return index >= 0 && index < std::ssize(nodes) ? nodes[index].Get() : nullptr;
}

void OldNodeConnectorSystem::SetNodesConnectionsFromJson(const BuildAirplane& buildAirplane, LoadedParts worldParts,
                                                         LoadedParts uiParts) {
    // Both lists must be filled before the loop, because GetNodeByAbsoluteType looks the nodes up
    // in them. The nodes must also have built their panels by now, since FindPort counts the
    // declared ports and the lines need their buttons.
    WolrdNodes = NodesOf(worldParts);
    UiNodes = NodesOf(uiParts);
    for (const NodeConnectionDataJson& stored : buildAirplane.NodeConnectionData) {
        const auto output = FindPort(GetNodeByAbsoluteType(stored.outputNode, stored.outputTypeDetailAbsolute),
                                     OldTypePortNode::Output, stored.outputConnectPart);
        const auto input = FindPort(GetNodeByAbsoluteType(stored.inputNode, stored.inputTypeDetailAbsolute),
                                    OldTypePortNode::Input, stored.inputConnectPart);
        if (output && input) {
            // Stored pairs go straight to Connect, so neither the type comparison nor the
            // unlinking in Bind applies to them. They are added to whatever connections are
            // already there.
            Connect(*output, *input);
        } else {
            // A record with a missing end is reported and skipped, and the loop goes on with the
            // rest.
            ConsoleLog::WriteLogError(
                fmt::format("The connection from node {}, port {} to node {}, port {} names no such node or port",
                            stored.outputNode, stored.outputConnectPart, stored.inputNode, stored.inputConnectPart),
                "OldNodeConnectorSystem");
        }
    }
}

}  // namespace vorlis
