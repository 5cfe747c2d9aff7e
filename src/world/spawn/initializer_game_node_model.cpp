/*
 * Matches the nodes of a build to their stored records and then joins their ports. SetNewBuildData
 * starts both windows afresh, InitNode runs once for each part, and SetNodeDependencies comes
 * after all of them, because a link may end at any node of either window.
 */
#include "world/spawn/initializer_game_node_model.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "nodes/graph/connect_node_items_data.h"
#include "nodes/graph/node.h"
#include "parts/base/detail_data.h"

namespace vorlis {

InitializerGameNodeModel::Window::Window(Records stored) {
    // The pointers are borrowed from the caller's records. If two records share an order number,
    // the first is kept.
    for (const auto& record : stored) records.try_emplace(record->nodeOrder, record.get());
}

void InitializerGameNodeModel::SetNewBuildData(Records nodesBody, Records nodesUi) {
    // Assigning a new Window also drops the nodes of the build before, which would otherwise be
    // ticked by this one too.
    nodesDictionaryBody = Window(nodesBody);
    nodesDictionaryUi = Window(nodesUi);
}

void InitializerGameNodeModel::InitNode(const Object& detailObj, const DetailData& detailData, TypeWindow typeWindow) {
    Node* node = detailObj.Get<Node>();
    if (!node) return;
    Window& window = WindowOf(typeWindow);
    const auto record = window.records.find(detailData.OrderDetail);
    node->NodeInit(detailData.OrderDetail);
    // A node with no stored record is handed null instead of being left out, so it still joins the
    // lists below.
    node->SetNodeData(record == window.records.end() ? nullptr : record->second);
    // With a repeated order number, links reach the first node, but both are put in the list that
    // ticks.
    window.nodesByOrder.emplace(detailData.OrderDetail, node);
    window.nodes.emplace_back(node);
}

void InitializerGameNodeModel::SetNodeDependencies(std::span<const ConnectNodeItemsData> connections) {
    for (const ConnectNodeItemsData& link : connections) {
        // The try stands inside the loop so that a failed link costs only itself. The output is
        // looked up first, so when it is missing the input has not been touched.
        try {
            const Node& output = NodeAt(link.OutputAddress());
            NodeAt(link.InputAddress()).SetInputPort(output.GetOutputPort(link.outputPortId), link.inputPortId);
        } catch (const std::exception& error) {
            ConsoleLog::WriteLogError(error.what(), "InitializerGameNodeModel");
        }
    }
}

std::vector<Ref<Node>> InitializerGameNodeModel::GetAllNodes() const {
    std::vector<Ref<Node>> all = nodesDictionaryBody.nodes;
    all.insert(all.end(), nodesDictionaryUi.nodes.begin(), nodesDictionaryUi.nodes.end());
    return all;
}

Node& InitializerGameNodeModel::NodeAt(const PortAddress& address) {
    const auto& nodes = WindowOf(address.window).nodesByOrder;
    const auto found = nodes.find(address.nodeOrder);
    if (found == nodes.end()) {
        throw std::out_of_range(fmt::format("A link ends at node {} of the {}, which does not exist", address.nodeOrder,
                                            address.window == TypeWindow::Body ? "body" : "control panel"));
    }
    return *found->second;
}

}  // namespace vorlis
